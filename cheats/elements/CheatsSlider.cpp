/*
 * Links an engine slider to its value text and to ValueChanged, through a listener bound in Awake.
 */
#include "cheats/elements/CheatsSlider.h"

#include "engine/text/Format.h"

namespace Core::Cheats {

void CheatsSlider::Awake() {
    CheatsCaptionElement::Awake();
    if (auto* moved = slider.Get())
        moved->OnValueChanged().AddListener([self = engine::Ref<CheatsSlider>(this)](float value) {
            if (self) self->OnValueChanged(value);
        });
}

// A caption of 4 characters gives 120 + 150 + 400 = 670; MinPreferredWidth plays no part.
float CheatsSlider::GetWidth() const { return CaptionWidth() + 150 + static_cast<float>(MinimalSliderWidth); }

void CheatsSlider::Configure(float min, float max, float initialValue, bool onlyWhole) {
    // Rounding and range are set before the value so that it is applied under the new limits. The
    // slider must be present.
    slider->SetWholeNumbers(onlyWhole);
    slider->SetRange(min, max);
    slider->SetValue(initialValue);
}

void CheatsSlider::OnValueChanged(float newValue) {
    const bool whole = slider && slider->WholeNumbers();
    // 2.5 is shown as 2.50, and 7 on a whole-number slider as 7.
    if (auto* text = valueText.Get()) text->SetText(engine::Format(whole ? "{0:0.}" : "{0:0.00}", newValue));
    ValueChanged.Invoke(newValue);
}

} // namespace Core::Cheats
