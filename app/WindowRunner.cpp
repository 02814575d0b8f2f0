/*
 * Ties one run of the engine to its screen size, optional window and optional screenshot.
 * Construct it before the frames run and call Finish after them, so that the picture shows the
 * last frame.
 */
#include "app/WindowRunner.h"

#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"

namespace app {

WindowRunner::WindowRunner(engine::Engine& engine, Settings settings)
    : _engine(engine), _settings(std::move(settings)) {
    engine::Screen::Get().SetSize(_settings.width, _settings.height);
    engine::ScreenCapture::SetCapturer(
        [](const std::string& path, int superSize) { engine::SaveScreenshot(path, superSize); });
    if (_settings.window) _engine.Module<engine::Window>().Open(TITLE, _settings.width, _settings.height);
}

// Quit is tested before each step, so a quit requested earlier runs no frame here.
void WindowRunner::RunUntilClosed() {
    while (!_engine.QuitRequested()) _engine.Step();
}

void WindowRunner::Finish() {
    if (_settings.screenshot.empty()) return;
    TakeScreenshot(_settings.screenshot);
    engine::Log::Info("[vorrel] screenshot of the last frame: " + _settings.screenshot);
}

void WindowRunner::TakeScreenshot(const std::string& file) { engine::SaveScreenshot(file); }

} // namespace app
