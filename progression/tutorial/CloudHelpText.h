#pragma once
#include "core/TutorialStepType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace App::Tutorial {

// The creature's cloud text: the translation of the term named like the step ("SHOOT_HIM"), or the
// step's default text when the localization has none.
class CloudHelpText : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.2f;

    engine::Ref<engine::Text> message; // editor field

    void Setup(TutorialStepType step);
};

} // namespace App::Tutorial
