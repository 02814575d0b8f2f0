#pragma once

namespace engine {
class RectTransform;
}

namespace Core::Cheats {

// What the section's row layout asks of an element: its rectangle (none for a line breaker), the
// width it would like and the width it is given. The preferred width depends only on the caption
// and the element's minimum, never on the width last set.
class ICheatsElement {
public:
    virtual ~ICheatsElement() = default;
    virtual engine::RectTransform* UiRect() const = 0;
    virtual void SetWidth(float width) = 0;
    virtual float GetWidth() const = 0;
};

} // namespace Core::Cheats
