#pragma once
#include "engine/Math.h"
#include "ui/view/GameMovingObject.h"
#include "ui/view/ProgressSceneObject.h"

namespace Library::View {

// Scales its object (local scale) as its progress runs: straight from start to destination, or
// along the quadratic Bezier curve through a middle scale.
class GameScalingObject : public ProgressSceneObject {
public:
    void Scale(engine::Vector3 start, engine::Vector3 dest, CompleteHandler completeHandler);
    void Scale(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 dest, CompleteHandler completeHandler);

protected:
    void OnProgressChange(float progress) override;

private:
    engine::Vector3 _destScale;
    engine::Vector3 _middleScale{GameMovingObject::STRAIGHT, 0, 0};
    engine::Vector3 _startScale;
};

} // namespace Library::View
