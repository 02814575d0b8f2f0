#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/IDataService.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/SignalBus.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "services/gdpr/Service/GdprService.h"

namespace GarageTest {

// Opens the store of the data folder of `settings` as the game does at start, for `use` to read
// or change; what it changes is written when it returns.
inline void WithStore(const engine::Engine::Settings& settings,
                      const std::function<void(CodeBase::Infrastructure::SqlDataService&)>& use) {
    engine::Engine engine(settings);
    engine::SignalBus bus;
    App::Signals::DeclareAllSignals(bus);
    auto* store = engine::GameObject::Create("Store");
    store->AddComponent<Library::Data::SqlManager>();
    CodeBase::Infrastructure::SqlDataService data;
    data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
    use(data);
}

// Stores, in the data folder of `settings`, a player past the consent with `deck` cards in the deck
// and `collection` in the collection, so that the game opens on the garage. `doneUpTo`: the
// tutorial steps up to that one are done (all of them by default); `wins`: the battles won; `more`
// stores whatever else a case needs.
using Step = App::Tutorial::TutorialStepType;

// The features the tutorial has unlocked for a player whose steps up to `doneUpTo` are done: the
// weapons button after the tutorial battle's result, the auto build button when it is pointed at, the
// bath button when the weapons dialog closes, the fight button when it is pointed at, the battle pass
// and the tasks after the second chest. (The merge button's key is the step MERGE's own.)
inline void UnlockEarnedFeatures(CodeBase::Infrastructure::IDataService& data, Step doneUpTo) {
    using App::Tutorial::Extension;
    const std::pair<Step, Extension> earned[] = {
        {Step::BATTLE_TUTORIAL_END, Extension::WEAPON_COLLECTION_BUTTON},
        {Step::AUTO_BUILD_HELP, Extension::AUTO_BUILD_BUTTON},
        {Step::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP, Extension::BATH_COLLECTION_BUTTON},
        {Step::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP, Extension::FIGHT},
        {Step::OPEN_CHEST_POINTER_HELP, Extension::BATTLE_PASS},
        {Step::OPEN_CHEST_POINTER_HELP, Extension::ACHIEVEMENTS},
    };
    for (const auto& [step, feature] : earned)
        if (doneUpTo >= step) data.SetExtensionUnlock(feature, true);
}

inline void PrepareReturningPlayer(const engine::Engine::Settings& settings, int deck, int collection,
                                   Step doneUpTo = Step::END_BOSS_TUTOR, int wins = 0,
                                   Step current = Step::END_BOSS_TUTOR,
                                   const std::function<void(CodeBase::Infrastructure::SqlDataService&)>& more = {}) {
    using App::Cards::BattleCardInfo;
    using App::Cards::CardInfo;
    using App::SetupsScript::WeaponType;
    using App::Tutorial::TutorialStepType;
    WithStore(settings, [&](CodeBase::Infrastructure::SqlDataService& data) {
        for (auto step : engine::EnumValues<TutorialStepType>())
            if (step != TutorialStepType::NONE && step <= doneUpTo) data.SetTutorialStepComplete(step);
        data.SetTutorialCurrentStep(current);
        UnlockEarnedFeatures(data, doneUpTo);
        data.GetVorrelData()->BattlesCountWin = wins;
        data.UpdateVorrelData();
        data.GetBathData()->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_1;
        data.GetBathData()->Level = 1;
        data.UpdateBathData();
        const WeaponType kinds[] = {WeaponType::BRUSH, WeaponType::PADDLE, WeaponType::BLASTER, WeaponType::UMBRELLA};
        for (int i = 0; i < deck; ++i) {
            auto card = std::make_shared<BattleCardInfo>();
            card->WeaponType = kinds[i % 4];
            card->Level = 1;
            data.GetBattleCardInfoData()->CardInfos.push_back(card);
        }
        for (int i = 0; i < collection; ++i) {
            auto card = std::make_shared<CardInfo>();
            card->WeaponType = kinds[(i + 1) % 4];
            card->Level = 2;
            data.GetCardCollectionData()->Collection.push_back(card);
        }
        data.UpdateCardCollectionData();
        data.UpdateBattleCardInfoData();
        if (more) more(data);
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
    });
}

} // namespace GarageTest
