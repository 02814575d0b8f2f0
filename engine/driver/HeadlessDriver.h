#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/driver/DriverScript.h"

namespace engine {

class GameObject;

// Plays a driver script against a running engine, as a player would: waits pass game frames,
// taps and drags go through the pointer system to whatever is topmost, pause and resume reach the
// application's listeners. A tap or drag waits (up to TARGET_TIMEOUT seconds of frames) until its
// object is shown, topmost at its centre and still, as a player waits for a button to appear; one that
// never is an error naming the step's line. A drag whose start names several objects (the cards of a
// hand) takes the first one a finger can drag, as a player tries the card that moves; a start ending in
// "[k]" (k from 1) takes the k-th of those, as a player picks a card by its place in the hand. A
// screenshot step hands its file to the screenshot taker (the display's; the engine itself draws
// nothing): without one it is an error.
class HeadlessDriver {
public:
    using ScreenshotTaker = std::function<void(const std::string& file)>;

    static constexpr float TARGET_TIMEOUT = 30.0f;
    static constexpr int DRAG_FRAMES = 10;

    HeadlessDriver(Engine& engine, std::vector<DriverStep> steps, ScreenshotTaker screenshots = {});

    // Runs every step; returns when the script ends or quits (or the engine was asked to quit).
    void Run();

    // The first active object with this path ("Root/Child") or, for a plain name, this name.
    static GameObject* FindTarget(const std::string& pathOrName);

private:
    // The object the step acts on, once it is ready; `toDrag`: the first match that takes drags.
    GameObject& AwaitTarget(const DriverStep& step, const std::string& name, bool toDrag = false);
    static GameObject* FindDragStart(const std::string& pathOrName);
    // "Hand/Card[3]" -> {"Hand/Card", 3}; without a rank, rank 1.
    static std::pair<std::string, int> SplitRank(const std::string& pathOrName);

    Engine& _engine;
    std::vector<DriverStep> _steps;
    ScreenshotTaker _screenshots;
};

} // namespace engine
