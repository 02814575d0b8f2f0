#pragma once
#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Library::Effects {

// Blinks its image while enabled: the alpha runs to 0.2 over 0.75 s and back, forever; disabled,
// the blinking stops and the alpha is 1.
class Winking : public engine::Component {
public:
    static constexpr float LOW_ALPHA = 0.2f;
    static constexpr float HALF_BLINK = 0.75f;

    bool IsActive() const { return _isActive; }

protected:
    void Awake() override;
    void OnEnable() override { SetActive(true); }
    void OnDisable() override { SetActive(false); }

private:
    void SetActive(bool active);

    engine::Ref<engine::Image> _image;
    bool _isActive = false;
    engine::TweenPtr _tween;
};

} // namespace Library::Effects
