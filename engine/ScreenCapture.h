#pragma once
#include <functional>
#include <string>

namespace engine {

// Screenshots of the game's frame. The headless engine draws nothing itself: the display module
// that draws (the executable's, off-screen or in a window) sets the capturer. Without one a capture
// writes nothing and logs a warning saying so.
class ScreenCapture {
public:
    // Writes the frame as a PNG at `superSize` times the screen's resolution in each direction.
    using Capturer = std::function<void(const std::string& path, int superSize)>;

    static void SetCapturer(Capturer capturer);
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
};

} // namespace engine
