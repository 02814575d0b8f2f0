#pragma once
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "../BattleTestWorld.h"
#include "battle/cards/CardBarTemplates.h"
#include "battle/cards/EnemyCardHandler.h"
#include "battle/cards/PlayerCardsHandler.h"
#include "battle/equipment/EquipmentBase.h"
#include "core/BattleCardInfo.h"
#include "core/DataCollections.h"
#include "engine/container/Scopes.h"
#include "garage/CardsBorderSetup.h"
#include "garage/GarageTemplates.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"

// A battle world with the card bar in the scene: both hands, the battle cards, and for every weapon kind
// a plain item that does nothing, so that cards can be played without the weapons' own behaviour (or,
// for the kinds given as broken, a template that throws, as a broken weapon would).
namespace CardBarTest {

struct PlainItem : App::Battle::EquipmentBase {};

inline std::shared_ptr<App::Cards::BattleCardInfo> DeckCard(App::SetupsScript::WeaponType kind, int level = 1) {
    auto card = std::make_shared<App::Cards::BattleCardInfo>();
    card->WeaponType = kind;
    card->Level = level;
    card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)->ActionType();
    return card;
}

struct World {
    // The stored battle deck is the given cards, in order.
    explicit World(const std::vector<App::SetupsScript::WeaponType>& deck, bool tutorialDone = true,
                   uint32_t seed = 12345, const std::set<App::SetupsScript::WeaponType>& broken = {})
        : battle(seed, tutorialDone) {
        auto& templates = engine::Templates::Get();
        for (const auto& view : Weapons().GetList()) {
            if (templates.IsRegistered(view.WeaponObject)) continue;
            templates.Register(view.WeaponObject, [kind = view.Type, fails = broken.count(view.Type) > 0](
                                                      engine::GameObject& root, const nlohmann::json&) {
                if (fails) throw std::runtime_error("a broken weapon template");
                root.AddComponent<PlainItem>()->type = kind;
            });
        }
        Library::RegisterUiTemplates(templates);
        App::Garage::RegisterCardTemplates(templates);
        App::Battle::RegisterCardBarTemplates(templates);
        // The scene's scope, which makes the mounted items and the card widgets, as the project binds it.
        auto& scope = engine::Scopes::Project();
        scope.BindInstance(battle.bus);
        scope.BindInstance<CodeBase::Infrastructure::IDataService>(battle.data);
        scope.BindInstance<CodeBase::Infrastructure::IGameInfoService>(battle.info);
        scope.BindInstance(engine::Settings::Load<App::SetupsScript::BathSetup>());
        scope.BindInstance(Weapons());
        scope.BindInstance(engine::Settings::Load<App::SetupsScript::CardsBorderSetup>());
        scope.BindInstance(*scope.Instantiate<Library::Audio::AudioMixerController>("AudioMixerController"));
        scope.BindInstance(*scope.Instantiate<Library::Audio::SoundPlayer>("SoundPlayer"));
        auto& container = battle.container;
        container.BindInstance(Weapons());
        auto stored = battle.data.GetBattleCardInfoData();
        stored->CardInfos.clear();
        for (auto kind : deck) stored->CardInfos.push_back(DeckCard(kind));
        // In the scene, where the battle controller looks for the hands (a root the project's container made
        // would outlive scenes).
        bar = templates.Instantiate(App::Battle::CARD_BAR_TEMPLATE, nullptr,
                                    [&](engine::GameObject& copy) { container.InjectGameObject(copy); });
    }

    static const App::SetupsScript::WeaponSetup& Weapons() {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }
    App::Battle::PlayerCardsHandler& Hand() { return *bar->GetComponentInChildren<App::Battle::PlayerCardsHandler>(); }
    App::Battle::EnemyCardHandler& EnemyHand() { return *bar->GetComponentInChildren<App::Battle::EnemyCardHandler>(); }
    // The kinds of the hand's unplayed cards, in the hand's order.
    std::vector<App::SetupsScript::WeaponType> UnplayedKinds() {
        std::vector<App::SetupsScript::WeaponType> kinds;
        for (auto* card : Hand().GetCards())
            if (!card->CardStateHandlerProperty()->IsUsed())
                kinds.push_back(static_cast<App::SetupsScript::WeaponType>(card->GetCardInfo()->GetCardType()));
        return kinds;
    }

    BattleTest::World battle;
    engine::GameObject* bar = nullptr;
};

} // namespace CardBarTest
