#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Enum.h"

namespace engine {

VORREL_ENUM(RuntimePlatform, int, ANDROID, IOS, LINUX)

// The running application: its facts, and the pause, focus and quit events of the device.
// The host (the driver, or a test) calls Pause, Resume, SetFocus and Quit; the game listens.
class Application {
public:
    using ListenerId = int;
    static constexpr int SLEEP_NEVER = -1;                       // the screen never dims while the game runs
    static constexpr int SLEEP_SYSTEM_SETTING = -2;              // the device's own setting (the default)
    static constexpr const char* INFO_FILE = "application.json"; // in the content folder
    static constexpr const char* SESSION_COUNT_KEY = "Application.sessionCount"; // a stored preference

    // From the content folder's "application.json" ({"version": "1.0.0"}); "0.0.0" with a warning
    // when it is missing or damaged.
    static std::string Version();
    // The platform the game is built for: ANDROID unless a test says otherwise.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static std::string PersistentDataPath();
    // Starts on this device, this one included: counted once per run, when the application is
    // first reached.
    static int64_t SessionCount();

    static bool IsPaused();
    static bool IsFocused();
    // The application goes to the background: focus listeners get false, then pause listeners
    // get true, then the stored preferences are saved. Nothing happens when already paused.
    static void Pause();
    // Back in front: pause listeners get false, then focus listeners true. Nothing when not paused.
    static void Resume();
    // Focus alone changes (a system dialog over the game); listeners only hear a change.
    static void SetFocus(bool focused);
    // Quit listeners run once, then the engine is asked to stop (Engine::QuitRequested).
    static void Quit();

    static ListenerId AddPauseListener(std::function<void(bool paused)> listener);
    static ListenerId AddFocusListener(std::function<void(bool focused)> listener);
    static ListenerId AddQuitListener(std::function<void()> listener);
    // Safe from inside a listener; a listener removed during a call is not called after it.
    static void RemoveListener(ListenerId id);

    // Addresses are recorded, never opened: tests read them back.
    static void OpenURL(const std::string& address);
    static std::vector<std::string> OpenedUrls();

    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();
};

} // namespace engine
