/*
 * These tests drive the chest panel, the particle button and the screenshot key through a real
 * engine instance instead of mocks. Presses and clicks go in at one end, and the results are read
 * from shared state: the chest rows and the signal bus, the active scene's root objects, or a
 * replaceable capture function. That capture function is static state, so the screenshot tests
 * install their own and clear it again. The last test goes as far as a PNG on disk and loads it
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include "cheats/tools/PanelForTesting.h"
#include "cheats/tools/ParticleSpawnerButton.h"
#include "cheats/tools/Screenshot.h"
#include "core/DataCollections.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ScreenCapture.h"
#include "engine/assets/Templates.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Screen.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "startup/AddressableAssets.h"

using namespace Core::Cheats;
using App::Chests::ChestType;

TEST(PanelForTesting, EachPressAddsOneChestOfItsKindAndSaysAChestWaits) {
    engine::Engine engine;
    engine::SignalBus bus;
    App::Signals::DeclareAllSignals(bus);
    auto* storeObject = engine::GameObject::Create("Store");
    storeObject->AddComponent<Library::Data::SqlManager>();
    CodeBase::Infrastructure::SqlDataService data;
    data.Initialize(*storeObject->AddComponent<Library::Data::VorrDataHelper>(), bus);
    // The rows go in as MINI, MEDIUM, MEGA, which is why indexes 0, 1 and 2 stand for those kinds
    // in the checks below.
    for (ChestType type : {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA}) {
        auto row = std::make_shared<App::DAO::ChestInfo>();
        row->type = type;
        data.GetChestCollectionData()->ChestCollection.push_back(row);
    }
    int signals = 0;
    bus.Subscribe<App::Signals::HasChestSignal>([&] { ++signals; });
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<PanelForTesting>();
    panel->Construct(bus, data);

    panel->AddMiniChest();
    panel->AddMiniChest();
    panel->AddMegaChest();
    const auto& rows = data.GetChestCollectionData()->ChestCollection;
    EXPECT_EQ(rows[0]->chestAmount, 2);
    // The medium row is never pressed, so a press that touched a neighbouring row would show up
    // here.
    EXPECT_EQ(rows[1]->chestAmount, 0);
    EXPECT_EQ(rows[2]->chestAmount, 1);
    // Three presses give three signals: the second mini chest signals again although one is
    // already waiting.
    EXPECT_EQ(signals, 3);
}

TEST(ParticleSpawnerButton, EachClickSpawnsItsCountAtWholePositionsFromMinusFiveToFour) {
    engine::Engine engine;
    CodeBase::Infrastructure::AssetManagement::RegisterAddressableAssets();
    engine::Templates::Get().Instantiate(CodeBase::Infrastructure::AssetManagement::ADDRESSABLE_MANAGER_TEMPLATE);
    auto* object = engine::GameObject::Create("Spawner");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ParticleSpawnerButton>()->_spawnCount = 3;
    engine.Step();
    button->OnClick().Invoke();
    button->OnClick().Invoke(); // a second run of its own
    engine.RunFrames(5);
    std::vector<engine::GameObject*> booms;
    for (auto* root : engine::SceneManager::Get().ActiveScene().Roots())
        if (root->Name() == "CartoonBoom(Clone)") booms.push_back(root);
    // Two clicks of three spawns each make 6. Fewer would mean that the second click replaced or
    // cut short the first run.
    ASSERT_EQ(booms.size(), 6u);
    for (auto* boom : booms) {
        const auto p = boom->GetTransform().Position();
        for (float v : {p.x, p.y}) {
            // The cast to int drops any fraction, so equality holds just for whole numbers: 2.5
            // would become 2 and fail.
            EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
            EXPECT_GE(v, -5);
            EXPECT_LE(v, 4);
        }
    }
}

TEST(Screenshot, SpaceTakesOneShotAtDoubleResolutionNamedByTheGameTime) {
    engine::Engine engine;
    std::vector<std::pair<std::string, int>> shots;
    engine::ScreenCapture::SetCapturer(
        [&](const std::string& path, int superSize) { shots.emplace_back(path, superSize); });
    engine::GameObject::Create("Shots")->AddComponent<screenshot>();
    engine.RunFrames(3);
    engine::Keyboard::Get().Press(engine::KeyCode::Space);
    engine.RunFrames(5); // held down: no further shots
    ASSERT_EQ(shots.size(), 1u);
    // Three frames pass before the press and the shot falls in the fourth, so at 60 frames a
    // second the game time in the name is 4/60.
    EXPECT_EQ(shots[0].first, screenshot::FileName(4 / 60.0f));
    EXPECT_EQ(shots[0].second, 2);
    EXPECT_EQ(screenshot::FileName(1.5f), "shot_1.5.png");
    // The capturer holds a reference to the local shots vector, so it has to be removed before
    // that vector goes out of scope.
    engine::ScreenCapture::SetCapturer({});
}

TEST(Screenshot, TheDisplaysCapturerWritesTheFrameAsAPngOfTwiceTheScreensSize) {
    engine::Engine engine;
    engine::Screen::Get().SetSize(64, 48);
    const auto path = (std::filesystem::temp_directory_path() /
                       ("vorrel-shot-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + ".png"))
                          .string();
    engine::ScreenCapture::SetCapturer(
        [](const std::string& file, int superSize) { engine::SaveScreenshot(file, superSize); });
    engine::ScreenCapture::CaptureScreenshot(path, 2);
    engine::ScreenCapture::SetCapturer({});
    SDL_Surface* picture = IMG_Load(path.c_str());
    // IMG_Load returns null on failure, so the test must stop here before it reads the picture's
    // fields.
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The screen is 64 by 48 and the factor is 2, which gives 128 by 96.
    EXPECT_EQ(picture->w, 128);
    EXPECT_EQ(picture->h, 96);
    SDL_FreeSurface(picture);
    std::filesystem::remove(path);
}
