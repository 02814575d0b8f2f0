#pragma once
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/card/Card.h"
#include "garage/deck/DeckCard.h"
#include "garage/deck/WeaponCollectionDialog.h"
#include "garage/entrance/MovePlayerMainScene.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/states/GameLoopState.h"
#include "tests/garage/ReturningPlayer.h"

namespace garage_test {

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponType;
using App::Tutorial::TutorialStepType;

// A player past the tutorial, on a data folder prepared by an earlier start: every tutorial step
// done, a deck and a collection stored. Start() opens the game on it, into the garage.
class GarageGame : public ::testing::Test {
protected:
    GarageGame() {
        static std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("vorrel-garage-" + std::to_string(device()));
    }
    ~GarageGame() override { Stop(); }

    // Ends the game as a player leaving it (the store written) and starts it again on the same folder.
    void Restart() {
        _engine.reset();
        Start();
    }

    // Ends the game and forgets its data folder, for the next case.
    void Stop() {
        _engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    engine::Engine::Settings Settings() const {
        engine::Engine::Settings settings;
        settings.dataFolder = _folder.string();
        return settings;
    }

    // The stored state of a player with `deck` cards in the deck and `collection` in the collection.
    // `doneUpTo`: the tutorial steps up to that one are done (all of them by default); `wins`: the
    // battles won; `more` stores whatever else a case needs.
    void Prepare(int deck, int collection, TutorialStepType doneUpTo = TutorialStepType::END_BOSS_TUTOR, int wins = 0,
                 TutorialStepType current = TutorialStepType::END_BOSS_TUTOR,
                 const std::function<void(CodeBase::Infrastructure::SqlDataService&)>& more = {}) {
        GarageTest::PrepareReturningPlayer(Settings(), deck, collection, doneUpTo, wins, current, more);
    }

    void Start() {
        _engine = std::make_unique<engine::Engine>(Settings());
        CodeBase::Infrastructure::StartGame();
        Bus().Subscribe<App::Signals::HealthPointsChangeSignal>(
            [this](const auto& signal) { health.push_back(signal); });
        ASSERT_TRUE(
            _engine->RunUntil([&] { return Scene() == "Main" && engine::GameObject::Find("WeaponsButton"); }, 600));
        _engine->RunSeconds(3);
    }

    engine::SignalBus& Bus() { return engine::Scopes::Project().Resolve<engine::SignalBus>(); }
    CodeBase::Infrastructure::IDataService& Data() {
        return engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IDataService>();
    }
    std::string Scene() { return engine::SceneManager::Get().ActiveScene().Name(); }
    void Play(const std::string& script) { engine::HeadlessDriver(*_engine, engine::ParseDriverScript(script)).Run(); }
    float CurtainAlpha() {
        return engine::GameObject::FindObjectOfType<CodeBase::Infrastructure::LoadingCurtain>(true)->Curtain->Alpha();
    }

    template <class T>
    static std::vector<int> Ids(const App::DAO::RecordList<T>& list) {
        std::vector<int> ids;
        for (const auto& card : list) ids.push_back(card->ID);
        return ids;
    }
    // The deck and the collection as the store now holds them.
    void ExpectStoredApart(size_t cards) {
        Data().GetData();
        std::set<int> ids;
        for (int id : Ids(Data().GetCardCollectionData()->Collection)) ids.insert(id);
        for (int id : Ids(Data().GetBattleCardInfoData()->CardInfos))
            EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " in both";
        EXPECT_EQ(ids.size(), cards) << "no card lost";
    }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : sdk::AnalyticsSdk::Instance().Delivered()) names.push_back(event["event"]);
        return names;
    }

    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
    std::vector<App::Signals::HealthPointsChangeSignal> health;
};

} // namespace garage_test
