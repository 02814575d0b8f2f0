#pragma once
#include <string>
#include <vector>

namespace engine {

// One step of a driver script: what a player (or a tester) does next.
struct DriverStep {
    enum class Kind { Wait, Tap, Drag, Pause, Resume, Quit, Screenshot };
    Kind kind = Kind::Wait;
    float seconds = 0;       // Wait
    std::string target;      // Tap: object path or name; Drag: start object; Screenshot: the PNG file
    std::string dragTarget;  // Drag: end object
    int line = 0;            // in the script file, for error messages
};

// Reads a script: one step a line, '#' starts a comment.
//   wait 1.5 | tap AcceptButton | tap Canvas/Panel/Fight | drag CardA Slot3 | pause | resume | quit
//   | screenshot shots/consent.png
// A malformed line throws std::invalid_argument naming the line.
std::vector<DriverStep> ParseDriverScript(const std::string& text);
std::vector<DriverStep> LoadDriverScript(const std::string& path);

} // namespace engine
