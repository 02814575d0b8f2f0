#pragma once
#include "core/TutorialStepType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace App::Tutorial {

class CloudHelpText;

// The speech view: the creature's cloud over a darkened screen. `standartBlackOut` darkens the whole
// screen; `blackOut` darkens it but for a hole, moved over the step's target. It fades in when shown
// and destroys itself once faded out.
class HelpView : public engine::Component {
public:
    static constexpr float SHOW_DELAY = 0.3f;
    static constexpr float SHOW_TIME = 0.4f;
    static constexpr float HOLE_MOVE_TIME = 0.2f;
    static constexpr float HOLE_ALPHA = 0.5f;

    // Editor fields.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> rect; // the cloud
    engine::Ref<CloudHelpText> _helpText;
    engine::Ref<engine::Image> blackOut;
    engine::Ref<engine::GameObject> standartBlackOut;

    // The cloud with the step's text over the whole darkened screen, then Show.
    void Setup(TutorialStepType step);
    // No cloud, the darkening with the hole, then Show. The view then takes no taps.
    void SetupWhole();
    // Moves the hole over the target, then darkens at once to HOLE_ALPHA.
    void SetBlackOutProperties(engine::GameObject& target);
    void Show();
    // Fades the whole view to alpha; the view's object is destroyed when the fade ends.
    void Fade(float alpha, float duration);
};

} // namespace App::Tutorial
