/*
 * Holds each pointer change back until a frame after the one it was queued in, then folds it into
 * the polled state. Press, Move and Release work against _upcoming, which runs ahead of the frame,
 * while the polling methods read _pointers and _frameChanges. Each of them calls TakeInPending
 * first, so whichever is called first in a frame does the intake.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/EventSystem.h"

namespace engine {

Input& Input::Get() { return Engine::Current().Module<Input>(); }

void Input::TakeInPending() {
    const int frame = _engine.GetTime().FrameCount();
    // One intake per frame: later polls in the same frame see the same state and changes.
    if (frame == _frame) return;
    _frame = frame;
    _frameChanges.clear();
    // The queue is in frame order, so everything before the first entry of this frame is due. A
    // press queued in frame 5 waits through frame 5 and is taken in at frame 6.
    auto due = std::find_if(_queued.begin(), _queued.end(), [&](const Queued& q) { return q.frame >= frame; });
    for (auto it = _queued.begin(); it != due; ++it) {
        const PointerChange& change = it->change;
        Pointer& pointer = _pointers[change.pointerId];
        pointer.position = change.position;
        if (change.kind == PointerChange::Kind::Press) {
            pointer.down = true;
            pointer.pressedFrame = frame;
        } else if (change.kind == PointerChange::Kind::Release) {
            // A press and release taken in together leave the pointer up, yet both frame stamps
            // match, so both ThisFrame queries answer true.
            pointer.down = false;
            pointer.releasedFrame = frame;
        }
        _frameChanges.push_back(change);
    }
    _queued.erase(_queued.begin(), due);
}

int Input::TouchCount() {
    TakeInPending();
    return static_cast<int>(
        std::count_if(_pointers.begin(), _pointers.end(), [](const auto& p) { return p.second.down; }));
}

Vector2 Input::PointerPosition(int pointerId) {
    TakeInPending();
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? Vector2{} : it->second.position;
}

bool Input::IsPointerDown(int pointerId) {
    TakeInPending();
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

bool Input::PointerPressedThisFrame(int pointerId) {
    TakeInPending();
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pressedFrame == _frame;
}

bool Input::PointerReleasedThisFrame(int pointerId) {
    TakeInPending();
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.releasedFrame == _frame;
}

const std::vector<Input::PointerChange>& Input::FrameChanges() {
    TakeInPending();
    return _frameChanges;
}

void Input::Queue(PointerChange change) {
    // Whoever feeds pointers wants them delivered.
    _engine.Module<EventSystem>();
    _queued.push_back({change, _engine.GetTime().FrameCount()});
}

void Input::Press(Vector2 screen, int pointerId) {
    Pointer& upcoming = _upcoming[pointerId];
    // Checked against the queued changes, so press, release and press again within one frame is
    // accepted.
    if (upcoming.down) throw std::logic_error("Input: pointer " + std::to_string(pointerId) + " is already down");
    upcoming.down = true;
    upcoming.position = screen;
    Queue({PointerChange::Kind::Press, pointerId, screen});
}

void Input::Move(Vector2 screen, int pointerId) {
    _upcoming[pointerId].position = screen;
    Queue({PointerChange::Kind::Move, pointerId, screen});
}

void Input::Release(int pointerId) {
    Pointer& upcoming = _upcoming[pointerId];
    if (!upcoming.down) throw std::logic_error("Input: pointer " + std::to_string(pointerId) + " is not down");
    upcoming.down = false;
    // A release brings no point of its own and reports the last one queued: after a press at (10,
    // 10) and a move to (40, 10), it is at (40, 10).
    Queue({PointerChange::Kind::Release, pointerId, upcoming.position});
}

} // namespace engine
