/*
 * Forwards screenshot requests to one process-wide capturer, which starts out empty and can be
 * replaced or cleared through SetCapturer.
 */
#include "engine/ScreenCapture.h"

#include "engine/Log.h"

namespace engine {

namespace {
ScreenCapture::Capturer& Current() {
    // Created on first use, so it exists whenever a caller needs it.
    static ScreenCapture::Capturer capturer;
    return capturer;
}
} // namespace

void ScreenCapture::SetCapturer(Capturer capturer) { Current() = std::move(capturer); }

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (!Current()) {
        Log::Warning("ScreenCapture: no display draws the frame, so '" + path + "' is not written");
        return;
    }
    Current()(path, superSize);
}

} // namespace engine
