#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A line through world points, with colours at its start and its end.
class LineRenderer : public Component {
public:
    Color startColor;
    Color endColor;
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : count); }
    // An index past the end grows the line to it.
    void SetPosition(int index, Vector3 position) {
        if (index < 0) return;
        if (static_cast<size_t>(index) >= _positions.size()) _positions.resize(index + 1);
        _positions[index] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && static_cast<size_t>(index) < _positions.size() ? _positions[index] : Vector3{};
    }

private:
    std::vector<Vector3> _positions;
};

} // namespace engine
