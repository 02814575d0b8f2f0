/*
 * Connects four buttons to their actions: two open web pages and two raise events for whoever
 * listens. Each click handler is recorded with its button so that the destructor can remove it.
 */
#include "services/gdpr/UI/GDPR.h"

#include "engine/Application.h"
#include "services/gdpr/Constants/GdprConstants.h"

namespace Vantrel::GDPR::Logic::UI {

GDPR::GDPR(engine::Button& usingLinkButton, engine::Button& privacyLinkButton, engine::Button& acceptButton,
           engine::Button& declineButton) {
    Wire(usingLinkButton, &GDPR::TransferToTermsOfUseLink);
    Wire(privacyLinkButton, &GDPR::TransferToPrivacyPolicyLink);
    Wire(acceptButton, &GDPR::AcceptGdpr);
    Wire(declineButton, &GDPR::DeclineGdpr);
}

GDPR::~GDPR() {
    // The handlers capture this object, so they must not outlive it; a button that is already gone
    // is skipped.
    for (auto& wiring : _wiring)
        if (auto* button = wiring.button.Get()) button->OnClick().RemoveListener(wiring.handle);
}

void GDPR::Wire(engine::Button& button, void (GDPR::*action)()) {
    _wiring.push_back({&button, button.OnClick().AddListener([this, action] { (this->*action)(); })});
}

void GDPR::TransferToTermsOfUseLink() { engine::Application::OpenURL(Constants::GdprConstants::TermsOfUseLink()); }

void GDPR::TransferToPrivacyPolicyLink() {
    engine::Application::OpenURL(Constants::GdprConstants::PrivacyPolicyLink());
}

// Only listeners of the two events are dropped. The click handlers stay on the buttons until
// destruction, so a later accept or decline click reaches nobody.
void GDPR::ClearLinks() {
    _accepted.RemoveAllListeners();
    _decline.RemoveAllListeners();
}

void GDPR::Dispose() { ClearLinks(); }

} // namespace Vantrel::GDPR::Logic::UI
