/*
 * Keeps an element's width in step with its caption: a new caption is measured and the rectangle
 * taken in Awake is resized to suit.
 */
#include "cheats/elements/CheatsCaptionElement.h"

#include <algorithm>

#include "cheats/Cheats.h"
#include "cheats/extensions/UiRectExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Core::Cheats {

void CheatsCaptionElement::Awake() { _uiRect = GetComponent<engine::RectTransform>(); }

void CheatsCaptionElement::SetCaption(const std::string& caption) {
    if (auto* label = captionLabel.Get()) label->SetText(caption);
    // GetWidth is virtual, so a slider gets its own wider size here.
    SetWidth(GetWidth());
}

const std::string& CheatsCaptionElement::Caption() const {
    // Static, so that the returned reference stays valid when there is no label.
    static const std::string NONE;
    auto* label = captionLabel.Get();
    return label ? label->GetText() : NONE;
}

void CheatsCaptionElement::SetWidth(float width) {
    if (_uiRect) UiRectExtensions::SetWidth(*_uiRect, width);
}

float CheatsCaptionElement::CaptionWidth() const { return ::Core::Cheats::Cheats::CalcTextWidth(Caption()); }

// At 30 per character and a minimum of 200, 5 characters give 200 and 10 give 300.
float CheatsCaptionElement::GetWidth() const { return std::max(CaptionWidth(), static_cast<float>(MinPreferredWidth)); }

} // namespace Core::Cheats
