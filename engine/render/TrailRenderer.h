#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A fading line behind a moving object: its widths at the head and the tail, its colours there and how
// long a point of it lives. Clear forgets the line drawn so far (a teleported object leaves no streak).
class TrailRenderer : public Component {
public:
    float startWidth = 1;
    float endWidth = 0;
    float time = 5;
    Color startColor;
    Color endColor;
    bool emitting = true;

    void Clear() { ++_clears; }
    int Clears() const { return _clears; }

private:
    int _clears = 0;
};

} // namespace engine
