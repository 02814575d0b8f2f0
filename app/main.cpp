// The game's executable: runs the game on a data folder, for a number of seconds of game time or
// along a driver script, with the engine's log on standard output; headless, or in a window
// (--window) played with the mouse (app/WindowRunner.h).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/WindowRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "startup/Game.h"

namespace {

struct Options {
    std::string dataDir;
    std::optional<float> seconds;
    std::string script;
    app::WindowRunner::Settings display;
};

// "1280x720": each side a whole number of pixels from 1 to 16384.
void ParseSize(const std::string& text, app::WindowRunner::Settings& display) {
    constexpr int MAX_SIDE = 16384;
    const auto cross = text.find('x');
    size_t usedWidth = 0, usedHeight = 0;
    int width = 0, height = 0;
    try {
        if (cross == std::string::npos) throw std::invalid_argument(text);
        width = std::stoi(text.substr(0, cross), &usedWidth);
        height = std::stoi(text.substr(cross + 1), &usedHeight);
    } catch (const std::exception&) {
        usedWidth = 0;
    }
    if (usedWidth != cross || usedHeight != text.size() - cross - 1 || width < 1 || height < 1 || width > MAX_SIDE ||
        height > MAX_SIDE)
        throw std::invalid_argument("--size '" + text + "': not a size such as 1280x720 (1 to 16384 pixels a side)");
    display.width = width;
    display.height = height;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorrel";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorrel";
    return (std::filesystem::current_path() / "vorrel-data").string();
}

Options Parse(int argc, char** argv) {
    Options options;
    options.dataDir = DefaultDataDir();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--seconds") options.seconds = std::stof(value());
        else if (arg == "--script") options.script = value();
        else if (arg == "--window") options.display.window = true;
        else if (arg == "--size") ParseSize(value(), options.display);
        else if (arg == "--screenshot") options.display.screenshot = value();
        else throw std::invalid_argument("unknown option " + arg);
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "vorrel: " << e.what()
                  << "\nusage: vorrel [--data-dir DIR] [--seconds S] [--script FILE] [--window] [--size WxH]"
                     " [--screenshot FILE]\n";
        return 2;
    }
    engine::Log::SetEcho(true);
    try {
        engine::Engine::Settings settings;
        settings.dataFolder = options.dataDir;
        settings.randomSeed = 12345;
        engine::Engine engine(settings);
        engine::Log::Info("[vorrel] data folder " + options.dataDir);
        app::WindowRunner display(engine, options.display);
        CodeBase::Infrastructure::StartGame();
        if (!options.script.empty())
            engine::HeadlessDriver(engine, engine::LoadDriverScript(options.script), app::WindowRunner::TakeScreenshot)
                .Run();
        if (options.seconds) engine.RunSeconds(*options.seconds);
        else if (display.HasWindow() && options.script.empty()) display.RunUntilClosed();
        else if (options.script.empty()) engine.RunFrames(1);
        display.Finish();
        engine::Log::Info("[vorrel] stopped after " + std::to_string(engine.GetTime().FrameCount()) + " frames");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
    return 0;
}
