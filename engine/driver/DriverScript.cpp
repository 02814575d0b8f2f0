/*
 * Turns script text into a list of checked steps, stopping at the first malformed line with an
 * exception. Each line is cut at '#', its first word picks the branch in ParseLine, and that
 * branch takes its arguments from the same word stream. Only syntax, numbers and key names are
 * checked here; objects are looked up when the steps run.
 */
#include "engine/driver/DriverScript.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/ui/Keyboard.h"

namespace engine {
namespace {

[[noreturn]] void Fail(int line, const std::string& why) {
    throw std::invalid_argument("script line " + std::to_string(line) + ": " + why);
}

// Accepts a word only when stof consumes all of it and the result is finite: "1.5" gives 1.5,
// while "1.5s" stops after three characters and gives nothing. Words that stof throws on, such as
// "Slot3", and "inf" or "nan" also give nothing. Negative values pass, as drag offsets need them;
// Seconds refuses them itself.
std::optional<float> Number(const std::string& word) {
    try {
        size_t used = 0;
        float value = std::stof(word, &used);
        if (used == word.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {}
    return std::nullopt;
}

float Seconds(std::istringstream& words, const std::string& verb, int line) {
    std::string value;
    if (!(words >> value)) Fail(line, verb + " needs seconds");
    auto seconds = Number(value);
    if (!seconds || *seconds < 0) Fail(line, "'" + value + "' is not a number of seconds");
    return *seconds;
}

DriverStep ParseLine(std::istringstream& words, const std::string& verb, int line) {
    DriverStep step;
    step.line = line;
    if (verb == "wait") {
        step.seconds = Seconds(words, verb, line);
    } else if (verb == "tap") {
        step.kind = DriverStep::Kind::Tap;
        if (!(words >> step.target)) Fail(line, "tap needs an object");
    } else if (verb == "doubletap") {
        step.kind = DriverStep::Kind::DoubleTap;
        if (!(words >> step.target)) Fail(line, "doubletap needs an object and seconds");
        step.seconds = Seconds(words, verb, line);
    } else if (verb == "drag") {
        step.kind = DriverStep::Kind::Drag;
        std::string end;
        if (!(words >> step.target >> end)) Fail(line, "drag needs an object and an end object or offset");
        // A numeric word means an offset: "300 0" sets offsetX to 300 and offsetY to 0, while
        // "Slot3" becomes the end object. A purely numeric name is therefore never read as an end
        // object.
        if (auto x = Number(end)) {
            std::string y;
            if (!(words >> y) || !Number(y)) Fail(line, "a drag by offset needs x and y pixels");
            step.offsetX = *x;
            step.offsetY = *Number(y);
        } else {
            step.dragTarget = end;
        }
    } else if (verb == "screenshot") {
        step.kind = DriverStep::Kind::Screenshot;
        if (!(words >> step.target)) Fail(line, "screenshot needs a file");
    } else if (verb == "clock") {
        step.kind = DriverStep::Kind::Clock;
        step.seconds = Seconds(words, verb, line);
    } else if (verb == "key") {
        step.kind = DriverStep::Kind::Key;
        if (!(words >> step.target)) Fail(line, "key needs a key's name");
        if (!TryParseEnum<KeyCode>(step.target)) Fail(line, "'" + step.target + "' is not a key");
    } else if (verb == "type") {
        step.kind = DriverStep::Kind::Type;
        // Extraction stops at whitespace, so the text is a single word; a second one is refused
        // below as unexpected.
        if (!(words >> step.target >> step.text)) Fail(line, "type needs an object and a text");
    } else if (verb == "pause") {
        step.kind = DriverStep::Kind::Pause;
    } else if (verb == "resume") {
        step.kind = DriverStep::Kind::Resume;
    } else if (verb == "quit") {
        step.kind = DriverStep::Kind::Quit;
    } else {
        Fail(line, "unknown step '" + verb + "'");
    }
    std::string extra;
    if (words >> extra) Fail(line, "unexpected '" + extra + "'");
    return step;
}

} // namespace

std::vector<DriverStep> ParseDriverScript(const std::string& text) {
    std::vector<DriverStep> steps;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so errors name the line's real
        // position in the script.
        ++number;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::string verb;
        if (!(words >> verb)) continue;
        steps.push_back(ParseLine(words, verb, number));
    }
    return steps;
}

std::vector<DriverStep> LoadDriverScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot read script '" + path + "'");
    std::stringstream text;
    text << file.rdbuf();
    return ParseDriverScript(text.str());
}

} // namespace engine
