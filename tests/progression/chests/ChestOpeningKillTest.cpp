#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/IDataService.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestCardsGenerator.h"
#include "progression/chests/ChestTimes.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "progression/chests/ChestsDialog.h"
#include "progression/chests/TakeCardsDialog.h"
#include "tests/progression/chests/ChestScene.h"

using namespace App::Chests;
using chest_test::ChestScene;
using chest_test::TempFolder;

namespace {

// Written with each granted chest, in the grant's own write batch.
constexpr const char* GRANTED = "TEST_GRANTED_CHESTS";
constexpr int CARDS_PER_MINI = 3; // data/settings/ChestSetup.json

int StoredMini(ChestScene& scene) {
    for (const auto& row : scene.data.GetChestCollectionData()->ChestCollection)
        if (row->type == ChestType::MINI) return row->chestAmount;
    return 0;
}

// The child: grants a MINI chest, places it in SLOT_1, opens it once it is ready, and again. After
// `openingsBeforeKill` openings it tells the parent, which kills it wherever its writer then is.
[[noreturn]] void OpenChestsUntilKilled(const std::string& folder, int fd, int openingsBeforeKill) {
    ChestScene scene(folder);
    for (int openings = 0;; ++openings) {
        if (openings == openingsBeforeKill) (void)!write(fd, "K", 1);
        {
            CodeBase::Infrastructure::WriteBatch batch(scene.data);
            scene.data.SetLong(GRANTED, scene.data.GetLong(GRANTED) + 1);
            scene.StoreChests(ChestType::MINI, StoredMini(scene) + 1);
        }
        scene.data.SetLong(ChestActivation::CLICKED_SLOT, 1);
        auto* container = ChestsContainerDialog::ShowFromShade(*scene.dialogs, scene.analytics)
                              ->GetComponent<ChestsContainerDialog>();
        scene.Frames(1);
        for (auto& row : container->chests)
            if (row.type == ChestType::MINI) row.openButton->OnClick().Invoke();
        scene.Seconds(1);
        auto& chest = scene.Chest(1, ChestType::MINI);
        chest.Times().SetReadyTime(ChestTimes::UtcNowTicks() - 1);
        chest.SetupTimer();
        if (auto* dialog = chest.ShowChestDialog()) {
            scene.Frames(1);
            dialog->Open();
        }
        scene.Frames(1);
        for (auto* reveal : engine::GameObject::FindObjectsOfType<TakeCardsDialog>()) reveal->Hide();
        scene.Frames(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the writer's passes fall anywhere
    }
}

} // namespace

// Every opening is one write batch with its cards: after a kill at any moment the store holds a
// whole number of openings, each with its cards, and no chest is lost or counted twice.
TEST(ChestOpeningKill, AKilledGameNeverLosesAChestNorGivesItsCardsTwice) {
    TempFolder folder;
    std::mt19937 random(std::random_device{}());
    int64_t opened = 0;
    for (int round = 0; round < 5; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const int openingsBeforeKill = std::uniform_int_distribution<int>(1, 12)(random);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            OpenChestsUntilKilled(folder.Path(), pipeFds[1], openingsBeforeKill);
        }
        close(pipeFds[1]);
        pollfd waitFor{pipeFds[0], POLLIN, 0};
        const bool signalled = poll(&waitFor, 1, 120'000) == 1;
        // Past at least one of the writer's 100 ms passes, at a moment of no relation to the openings.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 450)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_TRUE(signalled) << "the child never reached the write it was to be killed in";

        ChestScene after(folder.Path());
        auto& data = after.data;
        const int64_t count = data.GetLong(ChestCardsGenerator::OpenedChestCount);
        const size_t owned =
            data.GetCardCollectionData()->Collection.size() + data.GetBathCollection()->BathDatas.size();
        EXPECT_EQ(owned, static_cast<size_t>(count * CARDS_PER_MINI)) << "round " << round;
        int placed = 0;
        for (const auto& slot : data.GetChestSlotsData()->Slots)
            if (!slot->Empty) ++placed;
        EXPECT_EQ(data.GetLong(GRANTED), StoredMini(after) + placed + count) << "round " << round;
        EXPECT_GE(count, opened);
        opened = count;
    }
    EXPECT_GT(opened, 0);
}
