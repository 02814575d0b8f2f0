#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace Vantrel::GDPR::Logic::View {
struct GdprViewTemplate;
}

namespace Vantrel::GDPR::Logic::UI {

// Press feedback of a consent-view button: it dims and shrinks while pressed and comes back on
// release, each time from wherever the last animation left it.
class GdprButtonScaler final : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    friend struct View::GdprViewTemplate;
    void Animate(float alpha, float firstScale, float secondScale);

    engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;
};

} // namespace Vantrel::GDPR::Logic::UI
