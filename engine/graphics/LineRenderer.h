#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// A line through points in the world, its colour running from the start colour to the end colour.
class LineRenderer : public Renderer {
public:
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

private:
    Color _startColor{};
    Color _endColor{};
    std::vector<Vector3> _positions;
};

} // namespace engine
