#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace Vantrel::GDPR::Logic::UI {

// The consent view's button logic: the two link buttons open the maker's pages in the system
// browser, the accept and decline buttons raise Accepted and Decline. It owns the buttons' click
// wiring and takes it off them when it goes.
class GDPR {
public:
    GDPR(engine::Button& usingLinkButton, engine::Button& privacyLinkButton, engine::Button& acceptButton,
         engine::Button& declineButton);
    ~GDPR();
    GDPR(const GDPR&) = delete;
    GDPR& operator=(const GDPR&) = delete;

    engine::UiEvent<>& Accepted() { return _accepted; }
    engine::UiEvent<>& Decline() { return _decline; }

    void AcceptGdpr() { _accepted.Invoke(); }
    void DeclineGdpr() { _decline.Invoke(); }
    void TransferToTermsOfUseLink();
    void TransferToPrivacyPolicyLink();
    // Both drop every handler of both events.
    void ClearLinks();
    void Dispose();

private:
    struct Wiring {
        engine::Ref<engine::Button> button;
        int handle;
    };
    void Wire(engine::Button& button, void (GDPR::*action)());

    engine::UiEvent<> _accepted;
    engine::UiEvent<> _decline;
    std::vector<Wiring> _wiring;
};

} // namespace Vantrel::GDPR::Logic::UI
