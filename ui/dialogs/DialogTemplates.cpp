#include "ui/dialogs/DialogTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogsContainer.h"

namespace Library::Dialogs {

namespace {

// Dialogs whose screens are still to be built: their templates hold only the frame.
constexpr const char* FRAME_ONLY[] = {
    "SettingsDialog",    "ChestsContainerDialog", "MergeDialog",       "ChestsDialog",
    "PassiveDialog",     "ExitBattleDialog",      "BossBattleEndDialog", "WeaponCollectionDialog",
    "BathCollectionDialog", "SaveProgressDialog", "LoadProgressDialog", "TakeCardsDialog",
    "BattlePassDialog",  "AchievementDialog",     "BoostersDialog",    "BuyBoosterDialog",
    "PurchasedDialog",
};

// The container's template fields, by their names in the template data.
constexpr std::pair<const char*, std::string DialogsContainer::*> TEMPLATE_FIELDS[] = {
    {"SettingsDialog", &DialogsContainer::SettingsDialog},
    {"ChestsContainerDialog", &DialogsContainer::ChestsContainerDialog},
    {"MergeDialog", &DialogsContainer::MergeDialog},
    {"_chestsDialog", &DialogsContainer::_chestsDialog},
    {"_passiveDialog", &DialogsContainer::_passiveDialog},
    {"_battleDialog", &DialogsContainer::_battleDialog},
    {"_bossBattleEndDialog", &DialogsContainer::_bossBattleEndDialog},
    {"weaponCollectionDialog", &DialogsContainer::weaponCollectionDialog},
    {"bathCollectionDialog", &DialogsContainer::bathCollectionDialog},
    {"saveProgressDialog", &DialogsContainer::saveProgressDialog},
    {"loadProgressDialog", &DialogsContainer::loadProgressDialog},
    {"takeCardsDialog", &DialogsContainer::takeCardsDialog},
    {"battlePassDialog", &DialogsContainer::battlePassDialog},
    {"achievementDialog", &DialogsContainer::achievementDialog},
    {"boostersDialog", &DialogsContainer::boostersDialog},
    {"buyBoosterDialog", &DialogsContainer::buyBoosterDialog},
    {"purchasedDialog", &DialogsContainer::purchasedDialog},
};

void BuildContainer(engine::GameObject& root, const nlohmann::json& data) {
    auto* container = root.AddComponent<DialogsContainer>();
    for (const auto& [name, field] : TEMPLATE_FIELDS) engine::ReadField(data, name, container->*field);
}

} // namespace

void RegisterDialogTemplates() {
    auto& templates = engine::Templates::Get();
    if (!templates.IsRegistered(DialogsContainer::TEMPLATE)) templates.Register(DialogsContainer::TEMPLATE, BuildContainer);
    for (const char* name : FRAME_ONLY) DialogFrame::RegisterFrameOnly(name);
}

} // namespace Library::Dialogs
