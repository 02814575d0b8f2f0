/*
 * Turns the command line into checked Options, driven by one table whose rows pair an option's
 * name with the function that checks and stores its value. ParseOptions splits the words, finds
 * the row and calls its function, then rewraps a std::invalid_argument as an OptionError naming
 * the option. The default data folder and the check between options come after the loop over the
 * words. Usage prints the same table, so what can be parsed is also listed.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/text/DateTime.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The whole text as a number of type T, or nothing (no blanks, signs of its own or rest).
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
    // from_chars skips no blanks and takes no leading plus, so " 5" and "+5" fail. A rest is
    // caught by comparing stop with the end: "12s" stops at the s. A number too large for T sets
    // the error, as 4294967296 does for uint32_t.
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

void ApplyDataDir(Options& options, const std::string& value) {
    if (value.empty()) throw std::invalid_argument("the data folder needs a path");
    std::error_code error;
    // The folder itself, or the nearest part of its path that exists, must be a folder.
    fs::path existing = fs::absolute(value, error);
    // Climbs towards the root, which is its own parent and so ends the loop. For /a/b/c with only
    // /a on disk it stops at /a: a folder passes, a file is named in the message. A folder that
    // does not exist yet is therefore accepted. With an error_code, a failed look at the disk
    // counts as false and does not throw.
    while (!existing.empty() && !fs::exists(existing, error) && existing != existing.parent_path())
        existing = existing.parent_path();
    if (fs::exists(existing, error) && !fs::is_directory(existing, error))
        throw std::invalid_argument(existing.string() == fs::absolute(value, error).string()
                                        ? "it is a file, not a folder"
                                        : existing.string() + " is a file, not a folder");
    options.dataDir = value;
}

void ApplySeconds(Options& options, const std::string& value) {
    const auto seconds = ReadNumber<double>(value);
    // from_chars also reads inf and nan. A nan must be refused here, since it would pass both
    // comparisons below.
    if (!seconds || !std::isfinite(*seconds)) throw std::invalid_argument("not a number of seconds");
    if (*seconds < 0) throw std::invalid_argument("seconds cannot be negative");
    // The limit itself is allowed: 86400 passes and 86400.5 does not. 0 passes too.
    if (*seconds > MAX_SECONDS)
        throw std::invalid_argument("more than " + std::to_string(static_cast<int>(MAX_SECONDS)) +
                                    " seconds (a day) of game time");
    options.seconds = seconds;
}

void ApplyScript(Options& options, const std::string& value) {
    std::error_code error;
    // Two checks, so that a missing file and a folder get different messages. The steps are loaded
    // while parsing, before the engine is made.
    if (!fs::exists(value, error)) throw std::invalid_argument("no such script file");
    if (!fs::is_regular_file(value, error)) throw std::invalid_argument("not a file");
    options.steps = engine::LoadDriverScript(value); // unreadable or malformed: says which line
    options.script = value;
}

void ApplySeed(Options& options, const std::string& value) {
    // from_chars takes no minus sign for an unsigned type, so -1 is refused and not wrapped round.
    // 0 is a seed like the others; the optional keeps it apart from no seed given.
    const auto seed = ReadNumber<uint32_t>(value);
    if (!seed) throw std::invalid_argument("not a whole number from 0 to 4294967295");
    options.seed = seed;
}

void ApplyStartTime(Options& options, const std::string& value) {
    const auto time = engine::DateTime::TryParseExact(value, START_TIME_FORMAT);
    if (!time) throw std::invalid_argument("not a UTC time such as 2026-12-26T12:00:00Z");
    options.startUtcTicks = time->Ticks();
}

// The row has no placeholder, so the value arrives empty and is ignored.
void ApplyWindow(Options& options, const std::string&) { options.display.window = true; }

void ApplySize(Options& options, const std::string& value) {
    // 1280x720 splits at index 4 into 1280 and 720. Only the first x splits, so 1280x720x2 leaves
    // 720x2 as the height, which is not a whole number.
    const auto cross = value.find('x');
    const auto width = cross == std::string::npos ? std::nullopt : ReadNumber<int>(value.substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : ReadNumber<int>(value.substr(cross + 1));
    if (!width || !height) throw std::invalid_argument("not a size such as 1280x720");
    // A minus sign is readable for int, so -5x720 gets this far and fails on its range. Neither
    // side is stored until both have passed.
    if (*width < 1 || *height < 1 || *width > MAX_SCREEN_SIDE || *height > MAX_SCREEN_SIDE)
        throw std::invalid_argument("each side must be from " + std::to_string(1) + " to " +
                                    std::to_string(MAX_SCREEN_SIDE) + " pixels");
    options.display.width = *width;
    options.display.height = *height;
}

void ApplyScreenshot(Options& options, const std::string& value) {
    if (value.empty()) throw std::invalid_argument("the screenshot needs a file name");
    std::error_code error;
    // Made absolute first, because a bare name such as shot.png has an empty parent path; this way
    // its parent is the working folder. The folder must exist already, while an existing file of
    // that name is accepted.
    const fs::path folder = fs::absolute(value, error).parent_path();
    if (!fs::is_directory(folder, error))
        throw std::invalid_argument("no folder " + folder.string() + " to write it in");
    if (fs::is_directory(value, error)) throw std::invalid_argument("it is a folder, not a file");
    options.display.screenshot = value;
}

void ApplyHelp(Options& options, const std::string&) { options.help = true; }

// The match is exact, so --sec does not find --seconds. The pointer stays valid because the table
// is static and constant.
const OptionRow* FindRow(const std::string& name) {
    const auto& table = OptionTable();
    auto row = std::find_if(table.begin(), table.end(), [&](const OptionRow& r) { return name == r.name; });
    return row == table.end() ? nullptr : &*row;
}

// Checks of one option against another, once every word is read.
void CheckTogether(const Options& options) {
    if (options.seconds && !options.steps.empty()) {
        // One quit step anywhere in the script is enough for a refusal; the first one found gives
        // the line in the message.
        auto quit = std::find_if(options.steps.begin(), options.steps.end(),
                                 [](const engine::DriverStep& s) { return s.kind == engine::DriverStep::Kind::Quit; });
        if (quit != options.steps.end())
            throw OptionError("--seconds: the script " + options.script + " quits at line " +
                              std::to_string(quit->line) + ", so the seconds after it would never run");
    }
}

} // namespace

const std::vector<OptionRow>& OptionTable() {
    // Built on the first call and shared afterwards. The order of the rows is the order of the
    // usage text and does not affect parsing.
    static const std::vector<OptionRow> table = {
        {"--data-dir", "DIR",
         "the folder of the stored state (default: $XDG_DATA_HOME/vorrel or ~/.local/share/vorrel)", ApplyDataDir},
        {"--script", "FILE", "play a driver script (engine/driver/DriverScript.h), then stop or go on with --seconds",
         ApplyScript},
        {"--seconds", "S", "run S seconds of game time (after the script, when there is one)", ApplySeconds},
        {"--seed", "N", "seed the randomness with N, to replay a run (default: drawn from the system, logged)",
         ApplySeed},
        {"--start-time", "TIME", "start the wall clock at TIME, UTC, such as 2026-12-26T12:00:00Z (default: now)",
         ApplyStartTime},
        {"--window", nullptr, "play in a window with the mouse (needs a display); closing it stops the game",
         ApplyWindow},
        {"--size", "WxH", "the screen's size in pixels, with or without a window (default: 1280x720)", ApplySize},
        {"--screenshot", "FILE", "write the last frame as a PNG when the run ends (needs no display)", ApplyScreenshot},
        {"--help", nullptr, "print this and exit", ApplyHelp},
    };
    return table;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only, so --script=a=b.txt has the value a=b.txt. A word
        // without the two dashes stays whole and is refused below.
        if (auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionRow* row = FindRow(name);
        if (!row) throw OptionError(name.starts_with("-") ? "unknown option " + name : "unexpected '" + name + "'");
        // The name goes in after the split, so --seed 1 --seed=2 counts as given twice.
        if (!seen.insert(name).second) throw OptionError(name + " is given twice");
        if (!row->placeholder && value) throw OptionError(name + " takes no value");
        // The next word is taken as it stands, even if it looks like an option: --data-dir --help
        // names a folder called --help. An empty value, as in --data-dir=, counts as given and
        // takes no further word.
        if (row->placeholder && !value) {
            if (i + 1 >= args.size()) throw OptionError(name + " needs a value (" + row->placeholder + ")");
            value = args[++i];
        }
        try {
            row->apply(options, value.value_or(""));
        } catch (const std::invalid_argument& error) {
            throw OptionError(name + " '" + value.value_or("") + "': " + error.what());
        }
    }
    // Help skips the data folder and the joint check, but not the loop above: a bad word before or
    // after --help is still refused.
    if (options.help) return options;
    // Empty can only mean that --data-dir was not given, as ApplyDataDir refuses an empty path.
    // The default goes through the same checks.
    if (options.dataDir.empty()) {
        try {
            ApplyDataDir(options, DefaultDataDir());
        } catch (const std::invalid_argument& error) {
            throw OptionError("the default data folder " + DefaultDataDir() + ": " + error.what() +
                              "; give --data-dir DIR");
        }
    }
    CheckTogether(options);
    return options;
}

std::string Usage() {
    std::string synopsis = "usage: vorrel";
    std::string lines;
    for (const auto& row : OptionTable()) {
        std::string word = row.name;
        if (row.placeholder) word += std::string(" ") + row.placeholder;
        synopsis += " [" + word + "]";
        // Pads to 22 characters, or by two blanks when the word is longer than 20, so the help
        // never touches it. "--seed N" has 8 characters and gets 14 blanks.
        word.resize(std::max<size_t>(word.size() + 2, 22), ' ');
        lines += "  " + word + row.help + "\n";
    }
    return synopsis + "\n\nRuns the game, headless or in a window (--window); its log goes to standard output.\n\n" +
           lines;
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorrel";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorrel";
    return (fs::current_path() / "vorrel-data").string();
}

} // namespace app
