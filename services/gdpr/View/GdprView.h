#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/gdpr/UI/GDPR.h"

namespace Vantrel::GDPR::Logic::View {

struct GdprViewTemplate;

// The consent view, on the root of the "GDPR" template. When it is created it wires its buttons,
// translates its labels in the localization package's current language and pops its panel in.
class GdprView final : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "GDPR";
    static constexpr const char* MISSING_CONFIG_MESSAGE =
        "Can't load gdpr translation config with equal name. Check Directory (Vantrel->GDPR->Resources->GdprConfigs). "
        "If config contains, check its name. Its name must be (GdprTranslationConfig)";

    // The button logic, made when the view is created.
    Logic::UI::GDPR& GDPR() { return *_gdpr; }
    // Fades the view out in 0.5 s, then drops the handlers of both events and destroys the view.
    // Its buttons take no more taps meanwhile.
    void CloseGdpr();

protected:
    // A missing translation record throws std::runtime_error with MISSING_CONFIG_MESSAGE.
    void Awake() override;

private:
    friend struct GdprViewTemplate;
    void Localize();
    void Animate();

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _termsOfUseText;
    engine::Ref<engine::Text> _andArticleText;
    engine::Ref<engine::Text> _privacyPoliceText;
    engine::Ref<engine::Text> _acceptButtonText;
    engine::Ref<engine::Text> _declineButtonText;
    engine::Ref<engine::Button> _usingLinkButton;
    engine::Ref<engine::Button> _privacyLinkButton;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _declineButton;
    engine::Ref<engine::CanvasGroup> _viewCanvasGroup;

    std::unique_ptr<Logic::UI::GDPR> _gdpr;
    bool _closing = false;
};

} // namespace Vantrel::GDPR::Logic::View
