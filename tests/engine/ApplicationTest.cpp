/*
 * Exercises the state that belongs to one run of the application: pause and focus, quitting,
 * recorded requests, the session count, the version and the device facts. Application and Device
 * are called without an instance, so each test builds an Engine before using them. A new Engine
 * starts from the defaults, apart from what is kept in its data folder; tests that need files make
 * a temporary folder and remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/Culture.h"

namespace engine {
namespace {

TEST(ApplicationTest, PauseAndResumeReachTheListenersInOrder) {
    Engine engine;
    std::vector<std::string> heard;
    Application::AddPauseListener([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    Application::AddFocusListener([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });

    // Pausing takes the focus away first and resuming gives it back last, so one Pause is heard as
    // "blur", "pause" and one Resume as "resume", "focus".
    Application::Pause();
    Application::Pause(); // already paused: nothing
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
    Application::Resume();
    Application::Resume();
    EXPECT_FALSE(Application::IsPaused());
    Application::SetFocus(false);
    Application::SetFocus(false);
    Application::SetFocus(true);
    // Three of the seven calls change nothing and reach no listener. Of the other four, Pause and
    // Resume give two entries each and the SetFocus calls one each, six in all.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "blur", "focus"}));
}

TEST(ApplicationTest, ListenersCanBeRemovedEvenWhileCalled) {
    Engine engine;
    int first = 0, second = 0, late = 0;
    // Declared ahead of the first listener, which captures it by reference: the id is known only
    // once the second listener has been added.
    Application::ListenerId secondId = 0;
    Application::AddPauseListener([&](bool) {
        ++first;
        Application::RemoveListener(secondId);
        Application::AddPauseListener([&](bool) { ++late; }); // waits for the next event
    });
    secondId = Application::AddPauseListener([&](bool) { ++second; });
    Application::Pause();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    // Runs the listener added during Pause and adds another one that has to wait in turn, so late
    // becomes 1 and not 2.
    Application::Resume();
    EXPECT_EQ(late, 1);
}

TEST(ApplicationTest, QuitRunsItsListenersOnceAndStopsTheEngine) {
    Engine engine;
    int quits = 0;
    Application::AddQuitListener([&] { ++quits; });
    EXPECT_FALSE(engine.QuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(ApplicationTest, FactsAndRecordedRequests) {
    Engine engine;
    EXPECT_EQ(Application::Version(), "1.0.0"); // from the game's data/application.json
    EXPECT_EQ(Application::Platform(), RuntimePlatform::ANDROID);
    Application::SetPlatform(RuntimePlatform::IOS);
    EXPECT_EQ(Application::Platform(), RuntimePlatform::IOS);
    EXPECT_EQ(Application::PersistentDataPath(), engine.GetSettings().dataFolder);

    Log::Capture log;
    // Requests are kept in call order and logged, which lets the test read them back.
    Application::OpenURL("mailto:support@example.com?subject=Vorrel");
    Application::OpenURL("https://example.com/privacy");
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"mailto:support@example.com?subject=Vorrel", "https://example.com/privacy"}));
    EXPECT_TRUE(log.Contains("[Application] Open URL https://example.com/privacy"));

    EXPECT_EQ(Application::SleepTimeout(), Application::SLEEP_SYSTEM_SETTING);
    Application::SetSleepTimeout(Application::SLEEP_NEVER);
    EXPECT_EQ(Application::SleepTimeout(), Application::SLEEP_NEVER);
}

TEST(ApplicationTest, SessionsAreCountedPerStartOnTheDevice) {
    // The random number keeps this folder apart from those of other runs; a folder used before
    // would not start counting at 1.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorrel-app-" + std::to_string(std::random_device()()));
    Engine::Settings settings;
    settings.dataFolder = folder.string();
    // Each pass builds and destroys an engine on the same data folder, so a count that goes 1, 2,
    // 3 must have been stored there.
    for (int start = 1; start <= 3; ++start) {
        Engine engine(settings);
        EXPECT_EQ(Application::SessionCount(), start);
        EXPECT_EQ(Application::SessionCount(), start); // once per run
    }
    std::filesystem::remove_all(folder);
}

TEST(ApplicationTest, AMissingOrDamagedInfoFileGivesAnUnknownVersion) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorrel-app-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    Engine::Settings settings;
    settings.contentFolder = folder.string();
    {
        // Set up before the engine, so that a message logged while the engine starts is caught
        // too.
        Log::Capture log;
        Engine engine(settings);
        EXPECT_EQ(Application::Version(), "0.0.0");
        EXPECT_TRUE(log.Contains("[Application] No "));
    }
    // The closing brace is missing, so the text cannot be parsed. The temporary stream closes with
    // the statement, before the next engine could read the file.
    std::ofstream(folder / Application::INFO_FILE) << "{\"version\": 3";
    {
        Log::Capture log;
        Engine engine(settings);
        EXPECT_EQ(Application::Version(), "0.0.0");
        EXPECT_TRUE(log.Contains("[Application] Damaged "));
    }
    std::filesystem::remove_all(folder);
}

TEST(ApplicationTest, DeviceFactsHaveDefaultsThatATestOverrides) {
    Engine engine;
    EXPECT_FALSE(Device::Info().model.empty());
    EXPECT_EQ(Device::Info().systemLanguage, "English");
    EXPECT_EQ(Culture::Device().name, "en-US");

    DeviceInfo russian;
    russian.model = "Phone X 12";
    russian.systemLanguage = "Russian";
    russian.country = "RU";
    russian.cultureName = "ru-RU";
    // Replaces the facts as a whole, and the device's culture with them: its decimal separator is
    // now a comma.
    Device::Set(russian);
    EXPECT_EQ(Device::Info().model, "Phone X 12");
    EXPECT_EQ(Device::Info().country, "RU");
    EXPECT_EQ(Culture::Device().decimalSeparator, ",");

    DeviceInfo unknown;
    // No culture has this name. Set throws without storing anything, so the facts of the earlier
    // call remain.
    unknown.cultureName = "xx-XX";
    EXPECT_THROW(Device::Set(unknown), std::invalid_argument);
    EXPECT_EQ(Device::Info().model, "Phone X 12"); // unchanged

    // The first engine still exists at this point, yet Device answers for the newer one.
    Engine next; // another run starts from the defaults
    EXPECT_EQ(Device::Info().systemLanguage, "English");
}

} // namespace
} // namespace engine
