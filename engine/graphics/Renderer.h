#pragma once
#include "engine/Component.h"

namespace engine {

// Told when the renderer of its object comes into and goes out of the view of every camera.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

// Something drawn in the world (a sprite, a line). Whether a camera sees it is set by whoever
// draws (the window's renderer, a test); each change is told to the IVisibilityHandler
// components of its object.
class Renderer : public Component {
public:
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);

private:
    bool _visible = false;
};

} // namespace engine
