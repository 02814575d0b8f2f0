// The game's executable: runs the game headless on a data folder, for a number of seconds of game
// time or along a driver script, with the engine's log on standard output.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "startup/Game.h"

namespace {

struct Options {
    std::string dataDir;
    std::optional<float> seconds;
    std::string script;
};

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
        std::cerr << "vorrel: " << e.what() << "\nusage: vorrel [--data-dir DIR] [--seconds S] [--script FILE]\n";
        return 2;
    }
    engine::Log::SetEcho(true);
    try {
        engine::Engine::Settings settings;
        settings.dataFolder = options.dataDir;
        settings.randomSeed = 12345;
        engine::Engine engine(settings);
        engine::Log::Info("[vorrel] data folder " + options.dataDir);
        CodeBase::Infrastructure::StartGame();
        if (!options.script.empty()) engine::HeadlessDriver(engine, engine::LoadDriverScript(options.script)).Run();
        if (options.seconds) engine.RunSeconds(*options.seconds);
        else if (options.script.empty()) engine.RunFrames(1);
        engine::Log::Info("[vorrel] stopped after " + std::to_string(engine.GetTime().FrameCount()) + " frames");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
    return 0;
}
