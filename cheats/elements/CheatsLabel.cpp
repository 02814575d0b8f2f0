/*
 * Switches the frame images and polls the caption callback, comparing texts first so that an
 * unchanged one causes no resizing and no event.
 */
#include "cheats/elements/CheatsLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Core::Cheats {

void CheatsLabel::SetBoundsVisible(bool visible) {
    for (auto& image : bounds)
        if (image) image->Owner().SetActive(visible);
}

void CheatsLabel::Update() {
    if (!UpdateCallback) return;
    const std::string caption = UpdateCallback();
    if (caption == Caption()) return;
    SetCaption(caption);
    CaptionUpdated.Invoke();
}

} // namespace Core::Cheats
