#pragma once
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// Plays a player's finger for tests and the headless driver.
// Press, MoveTo and Release take effect in the next frame, as a device reports them; the caller
// steps the engine. Tap and Drag are whole gestures that step the engine themselves. A gesture
// on an object aims at the centre of its screen rectangle (a world object: of its collider), and whatever is topmost
// there gets the touch, as it would for a player: a covered button is not reached.
class PointerDriver {
public:
    explicit PointerDriver(Engine& engine, int pointerId = 0) : _engine(engine), _pointerId(pointerId) {}

    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release();

    // Press, one frame, release, one frame. Returns the object the touch hit, or nullptr.
    GameObject* TapAt(Vector2 screen);
    GameObject* Tap(const GameObject& target);
    // Two taps, the second released `interval` seconds (unscaled, on the last frame not later than
    // that) after the first. Returns the object the second touch hit.
    GameObject* DoubleTap(const GameObject& target, float interval);
    // Press at `from`, one frame; `frames` moves in equal steps, a frame each; release at `to`,
    // one frame. `frames` below 1 throws std::invalid_argument.
    void Drag(Vector2 from, Vector2 to, int frames);
    void Drag(const GameObject& from, const GameObject& to, int frames);
    // From the object's centre by `offset` screen pixels (y upwards).
    void DragBy(const GameObject& from, Vector2 offset, int frames);

    // The centre of an object's screen rectangle, or for a world object with a 2D collider where
    // the main camera shows the collider's centre. An object that is not shown (inactive, neither
    // on a canvas nor a collider with a main camera) throws std::invalid_argument.
    static Vector2 CenterOf(const GameObject& target);
    // Whether a gesture on the object reaches it: it is shown and nothing covers its centre (given back through
    // `centre`).
    static bool Reaches(const GameObject& target, std::optional<Vector2>* centre = nullptr);

private:
    // Releases a pointer that is down, one frame; the object its press hit.
    GameObject* TapRelease();

    Engine& _engine;
    int _pointerId;
};

} // namespace engine
