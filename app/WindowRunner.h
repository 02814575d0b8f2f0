#pragma once
#include <string>

#include "engine/Engine.h"

namespace app {

// The display of one run of the executable: the screen's size (--size WxH, also without a window,
// so a run lays out the same either way), the desktop window (--window) and the screenshot of the
// last frame (--screenshot FILE). Drawing reads the game and changes nothing in it.
class WindowRunner {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr const char* TITLE = "Vorrel";

    struct Settings {
        bool window = false;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        std::string screenshot; // empty: none
    };

    // Sets the screen's size, becomes the game's screen capturer (engine::ScreenCapture: the frame
    // drawn off-screen) and opens the window when asked; without a display that throws
    // std::runtime_error saying so.
    WindowRunner(engine::Engine& engine, Settings settings);

    bool HasWindow() const { return _settings.window; }
    // Frames in real time until the player closes the window (or the game quits).
    void RunUntilClosed();
    // Writes the screenshot asked for, if any, and logs where.
    void Finish();

    // A driver script's screenshot step: the frame as it is now, as a PNG (off-screen, so it needs
    // no display either).
    static void TakeScreenshot(const std::string& file);

private:
    engine::Engine& _engine;
    Settings _settings;
};

} // namespace app
