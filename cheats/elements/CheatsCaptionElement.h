#pragma once
#include <string>

#include "cheats/elements/ICheatsElement.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace Core::Cheats {

// The base of the elements with a caption: the caption text from the template, the element's own
// rectangle (taken at creation) and the width rule the larger of caption length x 30 and
// MinPreferredWidth (a template setting).
class CheatsCaptionElement : public engine::Component, public ICheatsElement {
public:
    engine::Ref<engine::Text> captionLabel;
    int MinPreferredWidth = 200;

    engine::RectTransform* UiRect() const override { return _uiRect; }
    // Shows the caption, then takes its preferred width.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const;
    // The rectangle's width; its height is kept.
    void SetWidth(float width) override;
    float GetWidth() const override;

protected:
    void Awake() override;
    // The characters the caption shows, times the panel's width per character.
    float CaptionWidth() const;

private:
    engine::RectTransform* _uiRect = nullptr;
};

} // namespace Core::Cheats
