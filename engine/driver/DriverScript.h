#pragma once
#include <string>
#include <vector>

namespace engine {

// One step of a driver script: what a player (or a tester) does next.
struct DriverStep {
    enum class Kind { Wait, Tap, DoubleTap, Drag, Pause, Resume, Quit, Screenshot, Clock, Key, Type };
    Kind kind = Kind::Wait;
    float seconds = 0;      // Wait; DoubleTap: between the two taps; Clock: how far the wall clock moves
    std::string target;     // Tap, DoubleTap, Type: object path or name; Drag: start object; Screenshot: the PNG
                            // file; Key: the key's name
    std::string dragTarget; // Drag: end object, or empty for a drag by `offset`
    std::string text;       // Type: what is typed
    float offsetX = 0;      // Drag without an end object: screen pixels from the start
    float offsetY = 0;
    int line = 0; // in the script file, for error messages
};

// Reads a script: one step a line, '#' starts a comment.
//   wait 1.5 | tap AcceptButton | tap Canvas/Panel/Fight | doubletap Card 0.5 | drag CardA Slot3 |
//   drag CardA 300 0 (by 300 pixels rightwards; y grows upwards) | drag Hand/Card[2] 0 300 (the second card
//   of the hand that a finger can drag) | pause | resume | quit |
//   screenshot shots/consent.png | clock 960 (the UTC wall clock moves on 960 s at once, as while the
//   player was away; no frame passes) | key BackQuote (a key of engine::KeyCode pressed and released) |
//   type AddDefaultMoney 500 (the text field in or under the object takes the word as its text)
// A malformed line throws std::invalid_argument naming the line.
std::vector<DriverStep> ParseDriverScript(const std::string& text);
std::vector<DriverStep> LoadDriverScript(const std::string& path);

} // namespace engine
