/*
 * Walks one MINI chest through its whole life in the fully started game: placed from storage, left
 * counting down over a restart, opened, and its cards taken. The fixture seeds a store in a
 * temporary folder before any game start, and each Start then builds a fresh engine on that
 * folder. What a restart sees therefore comes from the store, and references to objects or
 * services must not be carried from one start to the next. Driver scripts press the dialogs'
 * buttons, while chests and placeholders are clicked through their handlers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/IDataService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/container/Scopes.h"
#include "engine/driver/HeadlessDriver.h"
#include "foundation/SqlDataService.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestTimes.h"
#include "progression/chests/TakeCardsDialog.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "tests/garage/ReturningPlayer.h"

using namespace App::Chests;
using App::Tutorial::TutorialStepType;

namespace {

// Fixed rather than read from the machine's clock, so that the second start can lie exactly five
// minutes after the first.
constexpr int64_t START = 638'000'000'000'000'000;

// The whole game on a data folder that outlives each start: a player past the tutorial with a
// deck and one MINI chest won and not placed yet.
class ChestLoop : public ::testing::Test {
protected:
    ChestLoop() {
        // The random suffix keeps separate runs of this test out of one another's store.
        _folder =
            std::filesystem::temp_directory_path() / ("vorrel-chest-loop-" + std::to_string(std::random_device{}()));
        Prepare();
    }
    ~ChestLoop() override {
        // The engine works on the folder, so it goes before the folder is removed.
        _engine.reset();
        // With an error code, remove_all reports a failed deletion without throwing, and an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Seeding and every start share the folder and differ only in the clock.
    engine::Engine::Settings Settings(int64_t ticks) const {
        engine::Engine::Settings settings;
        settings.dataFolder = _folder.string();
        settings.startUtcTicks = ticks;
        return settings;
    }
    void Prepare() {
        GarageTest::WithStore(Settings(START), [](CodeBase::Infrastructure::SqlDataService& data) {
            for (auto step : engine::EnumValues<TutorialStepType>())
                if (step != TutorialStepType::NONE) data.SetTutorialStepComplete(step);
            data.SetTutorialCurrentStep(TutorialStepType::END_BOSS_TUTOR);
            GarageTest::UnlockEarnedFeatures(data, TutorialStepType::END_BOSS_TUTOR);
            // The bath, card and chest data are edited in place through the getters, and each edit
            // is followed by its Update call.
            data.GetBathData()->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_1;
            data.GetBathData()->Level = 1;
            data.UpdateBathData();
            for (int i = 0; i < 6; ++i) {
                auto card = std::make_shared<App::Cards::BattleCardInfo>();
                card->WeaponType = App::SetupsScript::WeaponType::BLASTER;
                card->Level = 1;
                data.GetBattleCardInfoData()->CardInfos.push_back(card);
            }
            data.UpdateBattleCardInfoData();
            auto mini = std::make_shared<App::DAO::ChestInfo>();
            mini->type = ChestType::MINI;
            mini->chestAmount = 1; // as a won battle leaves it
            data.GetChestCollectionData()->ChestCollection.push_back(mini);
            data.UpdateChestCollectionData();
            engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        });
    }
    void Start(int64_t ticks) {
        // Without this reset the assignment would construct the new engine while the old one still
        // existed.
        _engine.reset();
        _engine = std::make_unique<engine::Engine>(Settings(ticks));
        CodeBase::Infrastructure::StartGame();
        ASSERT_TRUE(_engine->RunUntil([] { return engine::SceneManager::Get().ActiveScene().Name() == "Main"; }, 600));
        _engine->RunSeconds(3);
    }
    void Play(const std::string& script) { engine::HeadlessDriver(*_engine, engine::ParseDriverScript(script)).Run(); }
    // Resolved anew at each call because Start replaces the engine.
    CodeBase::Infrastructure::IDataService& Data() {
        return engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IDataService>();
    }
    static ChestLocationController& Slot(int slot) {
        for (auto* location : engine::GameObject::FindObjectsOfType<ChestLocationController>(true))
            if (static_cast<int>(location->ChestSlot()) == slot) return *location;
        throw std::out_of_range("no slot");
    }
    // Cards and baths are summed because a chest's content may land in either collection.
    size_t Owned() {
        return Data().GetCardCollectionData()->Collection.size() + Data().GetBathCollection()->BathDatas.size();
    }

    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace

TEST_F(ChestLoop, AChestPlacedBeforeQuittingIsReadyWhenTheGameStartsAgainAfterItsTime) {
    Start(START);
    auto* placeholder = Slot(1)._chestActivator.Get();
    ASSERT_TRUE(placeholder->Owner().ActiveInHierarchy()) << "the stored chest shows the first slot's placeholder";
    engine::PointerEventData tap;
    placeholder->OnPointerClick(tap); // world objects take taps through their colliders
    Play("wait 0.5\ntap OpenButton_MINI\nwait 1.5\n");
    // This reference is good only until the next Start, which is why the slot is looked up again
    // after it.
    auto& placed = *Slot(1).HandlerOf(ChestType::MINI);
    ASSERT_TRUE(placed.Owner().ActiveInHierarchy());
    EXPECT_FALSE(placed.CanOpen());

    // Back five minutes later: still counting down.
    Start(START + 5 * ChestTimes::TICKS_PER_MINUTE);
    EXPECT_FALSE(Slot(1).HandlerOf(ChestType::MINI)->CanOpen());
    // The player waits away from the game until its time has passed.
    Play("clock 660\nwait 0.5\n");
    // Five minutes plus 660 seconds put the clock 16 minutes past START, beyond the 15 that a MINI
    // chest takes, with a minute to spare for the time spent placing it.
    auto& ready = *Slot(1).HandlerOf(ChestType::MINI);
    EXPECT_TRUE(ready.CanOpen());

    // Taken just before opening, so the check counts only what this chest adds.
    const size_t owned = Owned();
    ready.OnPointerClick(tap);
    Play("wait 0.5\ntap OpenButton\nwait 8\ntap TakeButton\nwait 0.5\n");
    EXPECT_EQ(Owned(), owned + 3);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<TakeCardsDialog>().empty());
    EXPECT_FALSE(Slot(1).HandlerOf(ChestType::MINI)->Owner().ActiveInHierarchy());
    // The total is checked a second time after GetData, so that the gain is seen in more than the
    // collections the dialog left behind.
    Data().GetData();
    EXPECT_EQ(Data().GetCardCollectionData()->Collection.size() + Data().GetBathCollection()->BathDatas.size(),
              owned + 3)
        << "stored";
}
