/*
 * Runs the consent panel from its creation to its removal. Awake checks the template's references,
 * builds the button logic, hides the panel, translates the labels and starts the pop-in; CloseGdpr
 * later fades the panel out and destroys the whole view.
 */
#include "services/gdpr/View/GdprView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/gdpr/Config/GdprTranslationConfig.h"

namespace Vantrel::GDPR::Logic::View {
namespace {

template <class T>
T& Required(const engine::Ref<T>& field, const char* name) {
    // Fails with the field's name at creation rather than on a later use of an empty reference.
    if (!field) throw std::logic_error(std::string("GdprView: '") + name + "' is not set in the template");
    return *field;
}

void Translate(const engine::Ref<engine::Text>& label, const std::string& term) {
    // Labels are optional, unlike the buttons and the canvas group: an unset one is skipped.
    if (label) label->SetText(sdk::LocalizationManager::GetTranslation(term, true));
}

} // namespace

void GdprView::Awake() {
    _gdpr = std::make_unique<Logic::UI::GDPR>(
        Required(_usingLinkButton, "_usingLinkButton"), Required(_privacyLinkButton, "_privacyLinkButton"),
        Required(_acceptButton, "_acceptButton"), Required(_declineButton, "_declineButton"));
    auto& panel = Required(_viewCanvasGroup, "_viewCanvasGroup");
    // Scale and alpha are set before Animate, because the tweens start from these values.
    panel.GetTransform().SetLocalScale(engine::Vector3{});
    panel.SetAlpha(0);
    Localize();
    Animate();
}

void GdprView::Localize() {
    const auto config = Config::GdprTranslationConfig::Load();
    // Thrown out of Awake before any animation starts; the service that is creating the view then
    // destroys the copy.
    if (!config) throw std::runtime_error(MISSING_CONFIG_MESSAGE);
    Translate(_titleText, config->TitleTranslationKey);
    Translate(_descriptionText, config->DescriptionTranslationKey);
    Translate(_termsOfUseText, config->TermsOfUseTranslationKey);
    Translate(_andArticleText, config->AndArticleTranslationKey);
    Translate(_privacyPoliceText, config->PrivacyPoliceTranslationKey);
    Translate(_acceptButtonText, config->AcceptButtonTranslationKey);
    Translate(_declineButtonText, config->DeclineButtonTranslationKey);
}

// The scale overshoots to 1.7 in 0.1 s and settles at 1.64 in another 0.1 s, ending together with
// the 0.2 s fade. Awake has already checked the canvas group used here.
void GdprView::Animate() {
    auto& panel = *_viewCanvasGroup;
    engine::TweenAlpha(panel, 1, 0.2f);
    engine::MakeSequence()
        ->Append(engine::TweenScale(panel.GetTransform(), 1.7f, 0.1f))
        .Append(engine::TweenScale(panel.GetTransform(), 1.64f, 0.1f));
}

void GdprView::CloseGdpr() {
    // A second call must not start another fade, which would destroy the view twice.
    if (_closing) return;
    _closing = true;
    auto& panel = *_viewCanvasGroup;
    // An answer is final for this view: a tap during the fade must not give the other one.
    panel.SetInteractable(false);
    // The object must live until the fade ends, since the callback uses it. Destroying the owner
    // removes the shade along with the panel, as this component sits on the root.
    engine::TweenAlpha(panel, 0, 0.5f)->OnComplete([this] {
        _gdpr->Dispose();
        engine::GameObject::Destroy(&Owner());
    });
}

} // namespace Vantrel::GDPR::Logic::View
