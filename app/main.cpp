// The game's executable: runs the game headless on a data folder, along a driver script and/or for a
// number of seconds of game time, with the engine's log on standard output. `vorrel --help` lists
// the options (app/Options.h).
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/WindowRunner.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StopSignal.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/text/DateTime.h"
#include "startup/Game.h"

namespace {

constexpr int EXIT_REFUSED = 2;

// Plays the run the options ask for; the frames it took.
int Run(const app::Options& options) {
    engine::Engine::Settings settings;
    settings.dataFolder = options.dataDir;
    settings.randomSeed = options.seed ? *options.seed : std::random_device()();
    settings.startUtcTicks = options.startUtcTicks.value_or(engine::VirtualUtcClock::SystemNowTicks());
    engine::Engine engine(settings);
    const auto start = engine::DateTime(settings.startUtcTicks).ToString(app::START_TIME_FORMAT);
    engine::Log::Info("[vorrel] data folder " + options.dataDir);
    engine::Log::Info("[vorrel] random seed " + std::to_string(settings.randomSeed) + ", start time " + start +
                      " (replay with --seed " + std::to_string(settings.randomSeed) + " --start-time " + start + ")");
    app::WindowRunner display(engine, options.display);
    CodeBase::Infrastructure::StartGame();
    if (!options.steps.empty()) engine::HeadlessDriver(engine, options.steps, app::WindowRunner::TakeScreenshot).Run();
    if (options.seconds) engine.RunSeconds(*options.seconds);
    else if (display.HasWindow() && options.steps.empty()) display.RunUntilClosed();
    else if (options.steps.empty()) engine.RunFrames(1);
    display.Finish();
    // Stopped from outside: the state is stored as when the player leaves the game.
    if (engine::StopSignal::Received()) engine::Application::Pause();
    return engine.GetTime().FrameCount();
}

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::OptionError& error) {
        std::cerr << "vorrel: " << error.what() << "\n\n" << app::Usage();
        return EXIT_REFUSED;
    }
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    engine::Log::SetEcho(true);
    engine::StopSignal::Install();
    int frames = 0;
    try {
        frames = Run(options);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
    if (const int signal = engine::StopSignal::Received()) {
        engine::Log::Info(std::string("[vorrel] stopped by ") + engine::StopSignal::Name(signal) + " after " +
                          std::to_string(frames) + " frames; the game's state is stored");
        return 128 + signal; // as a shell reports a process ended by the signal
    }
    engine::Log::Info("[vorrel] stopped after " + std::to_string(frames) + " frames");
    if (options.steps.empty() && !options.seconds && !options.display.window)
        engine::Log::Info("[vorrel] ran the first frame of a start on " + options.dataDir +
                          "; to play, give a driver script (--script FILE) or game time (--seconds S); "
                          "see vorrel --help");
    return 0;
}
