#pragma once
#include "cheats/elements/CheatsCaptionElement.h"
#include "engine/ui/Slider.h"
#include "foundation/runtime/Event.h"

namespace Core::Cheats {

// A captioned slider with its value beside it: wants caption length x 30 + 150 + MinimalSliderWidth.
class CheatsSlider : public CheatsCaptionElement {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText;
    int MinimalSliderWidth = 400;
    CodeBase::Infrastructure::Event<float> ValueChanged;

    float GetWidth() const override;
    // Whole numbers, minimum, maximum, then the value (a changed value runs OnValueChanged).
    void Configure(float min, float max, float initialValue, bool onlyWhole);
    // Shows the value ("{0:0.}" for whole numbers, else "{0:0.00}") and raises ValueChanged.
    void OnValueChanged(float newValue);

protected:
    // Takes its rectangle and listens to the slider.
    void Awake() override;
};

} // namespace Core::Cheats
