#pragma once
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

// The pointers (fingers, mouse) as code polls them, and the device side that feeds them.
// Presses, moves and releases are taken in at the start of the next frame, as a device samples
// them, and the event system turns that frame's changes into pointer events in its Update.
// Pointer 0 is the primary pointer (the first finger or the mouse).
class Input final : public IEngineModule {
public:
    static constexpr int ORDER = -200;

    struct PointerChange {
        enum class Kind { Press, Move, Release };
        Kind kind;
        int pointerId;
        Vector2 position;
    };

    explicit Input(Engine& engine) : _engine(engine) {}
    static Input& Get();

    // Pointers held down this frame.
    int TouchCount();
    // Where the pointer is, or was last seen (the primary pointer when none is named).
    Vector2 PointerPosition(int pointerId = 0);
    bool IsPointerDown(int pointerId = 0);
    bool PointerPressedThisFrame(int pointerId = 0);
    bool PointerReleasedThisFrame(int pointerId = 0);
    // The changes taken in this frame, in the order they happened.
    const std::vector<PointerChange>& FrameChanges();

    // Device side. Pressing a pointer that is down, or releasing one that is up (counting the
    // changes still to come), throws std::logic_error. A move of a pointer that is up only moves it.
    void Press(Vector2 screen, int pointerId = 0);
    void Move(Vector2 screen, int pointerId = 0);
    void Release(int pointerId = 0);

private:
    struct Pointer {
        Vector2 position{};
        bool down = false;
        int pressedFrame = -1;
        int releasedFrame = -1;
    };
    struct Queued {
        PointerChange change;
        int frame; // the frame during which it was queued
    };

    void TakeInPending();
    void Queue(PointerChange change);

    Engine& _engine;
    std::map<int, Pointer> _pointers;
    std::map<int, Pointer> _upcoming; // the pointers once every queued change is taken in
    std::vector<Queued> _queued;
    std::vector<PointerChange> _frameChanges;
    int _frame = -1;
};

} // namespace engine
