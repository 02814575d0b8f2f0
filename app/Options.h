#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/WindowRunner.h"
#include "engine/driver/DriverScript.h"

namespace app {

// What the command line asked for. Every value has been checked when ParseOptions returns:
// nothing is read from or written to the data folder before that.
struct Options {
    std::string dataDir;                   // --data-dir, or the user's data folder
    std::optional<double> seconds;         // --seconds: game time to run (after the script)
    std::string script;                    // --script: the file the steps came from
    std::vector<engine::DriverStep> steps; // the script's steps, read and checked
    std::optional<uint32_t> seed;          // --seed; none: drawn from the system
    std::optional<int64_t> startUtcTicks;  // --start-time; none: the system's clock
    app::WindowRunner::Settings display;   // --window, --size, --screenshot
    bool help = false;                     // --help
};

// A command line that is refused: the message names the option and the value. Exit status 2.
class OptionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One option of the executable. A new option is one more row of OptionTable().
struct OptionRow {
    const char* name;        // "--seconds"
    const char* placeholder; // "S" in the usage; nullptr for an option without a value
    const char* help;        // one line of the usage
    // Checks the value and stores it; throws std::invalid_argument saying what is wrong with it
    // (the parser adds the option's name and the value).
    void (*apply)(Options& options, const std::string& value);
};

const std::vector<OptionRow>& OptionTable();

// The most game time one run may ask for: a day.
constexpr double MAX_SECONDS = 24 * 60 * 60;
// The largest side --size takes, in pixels.
constexpr int MAX_SCREEN_SIDE = 16384;
// The one form --start-time takes: UTC, ISO 8601, to the second.
constexpr const char* START_TIME_FORMAT = "yyyy-MM-dd'T'HH:mm:ss'Z'";

// Reads `--name value` and `--name=value` words by the table, then checks the options together.
// Throws OptionError.
Options ParseOptions(const std::vector<std::string>& args);

// The usage text: the synopsis and one line per option, from the table.
std::string Usage();

// $XDG_DATA_HOME/vorrel, else ~/.local/share/vorrel, else ./vorrel-data.
std::string DefaultDataDir();

} // namespace app
