#pragma once
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Library::View {

// A bar that shows a progress in [0, 1] on its progress image: by resizing it from one edge
// (Left, Right: the width; Top, Bot: the height; the named edge stays in place with the pivot in
// the centre) or by its fill (Radial: the progress; RadialDegrees: progress x max degrees / 100).
// The image's size and position are taken at creation.
class ResizeProgressBar : public engine::Component {
public:
    VORREL_NESTED_ENUM(Direction, int32_t, Left = 0, Right = 1, Top = 2, Bot = 3, Radial = 4, RadialDegrees = 5)

    // Editor values.
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::Image> _progressImage;
    Direction _direction = Direction::Left;
    float _maxDegrees = 0; // 0 to 90; only used when RadialDegrees direction type is picked

    // An unknown direction throws std::out_of_range.
    void SetProgress(float progress);
    engine::Image* BackImage() const { return _backImage.Get(); }
    engine::Image* ProgressImage() const { return _progressImage.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _progressImageTransform;
    engine::Vector3 _initPosition;
    engine::Vector2 _initSize;
};

} // namespace Library::View
