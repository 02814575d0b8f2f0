#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cheats/elements/CheatsCaptionElement.h"
#include "foundation/runtime/Event.h"

namespace engine {
class Image;
}

namespace Core::Cheats {

// A text, optionally framed. With an UpdateCallback it asks the callback every frame and takes
// a text that differs from the shown one, raising CaptionUpdated (the section lays itself out again).
class CheatsLabel : public CheatsCaptionElement {
public:
    CheatsLabel() { MinPreferredWidth = 250; }

    std::vector<engine::Ref<engine::Image>> bounds; // frame images
    std::function<std::string()> UpdateCallback;
    CodeBase::Infrastructure::Event<> CaptionUpdated;

    // Shows or hides the frame images.
    void SetBoundsVisible(bool visible);

protected:
    void Update() override;
};

// A break between rows: it has no scene object and takes no width.
class CheatsLineBreaker : public ICheatsElement {
public:
    engine::RectTransform* UiRect() const override { return nullptr; }
    void SetWidth(float) override {}
    float GetWidth() const override { return 0; }
};

} // namespace Core::Cheats
