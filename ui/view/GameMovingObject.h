#pragma once
#include <limits>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/view/ProgressSceneObject.h"

namespace Library::View {

// Moves its object in world space as its progress runs: straight from start to destination, or
// along the quadratic Bezier curve through a middle point. A curved move toward a destination
// object follows it as it moves; once one was given, every later curved move ends at it (straight
// moves ignore it). When that object is destroyed the move stops where it is.
class GameMovingObject : public ProgressSceneObject {
public:
    static constexpr float STRAIGHT = -std::numeric_limits<float>::infinity(); // a middle x: no middle

    void Move(engine::Vector3 start, engine::Vector3 dest, CompleteHandler completeHandler);
    void Move(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 dest, CompleteHandler completeHandler);
    void Move(engine::Vector3 start, engine::Vector3 middle, engine::Transform& destTransform,
              CompleteHandler completeHandler);

protected:
    void OnProgressChange(float progress) override;

private:
    engine::Vector3 _destPosition;
    engine::Ref<engine::GameObject> _destTransform;
    bool _hasDestTransform = false;
    engine::Vector3 _middlePosition{STRAIGHT, 0, 0};
    engine::Vector3 _startPosition;
};

} // namespace Library::View
