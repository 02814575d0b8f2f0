/*
 * Connects three buttons to three lists of handlers and closes the dialog after a click on one of
 * them. Callers chain the set-up calls to choose texts, buttons and handlers. Start binds the
 * buttons, and a click passes through the button's own clicked method to Answer, which runs the
 * matching list and hides the dialog.
 */
#include "ui/dialogs/ThreeButtonDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Library::Dialogs {

void ThreeButtonDialog::Start() {
    Dialog::Start();
    // The method to call is passed as a member pointer, so one lambda serves all three buttons.
    // The Ref is tested at the click, and a dialog that is gone by then is not called.
    auto bind = [this](engine::Ref<engine::Button>& button, void (ThreeButtonDialog::*answer)()) {
        button->OnClick().AddListener([self = engine::Ref<ThreeButtonDialog>(this), answer] {
            if (self) (self.Get()->*answer)();
        });
    };
    // A call through a pointer to a virtual method still reaches the override, so a derived dialog
    // can replace the positive answer.
    bind(_positiveButton, &ThreeButtonDialog::OnPositiveClicked);
    bind(_neutralButton, &ThreeButtonDialog::OnNeutralClicked);
    bind(_negativeButton, &ThreeButtonDialog::OnNegativeClicked);
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(const std::string& textKey) {
    _txtTitle->SetTerm(textKey);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(const std::string& textKey) {
    _txtMessage->SetTerm(textKey);
    return *this;
}

void ThreeButtonDialog::SetButtonShown(engine::Ref<engine::Button>& button, bool shown) {
    // Switches the whole button object, so an answer that is not enabled disappears instead of
    // staying visible but inactive.
    button->Owner().SetActive(shown);
}

ThreeButtonDialog& ThreeButtonDialog::SetPositiveEnabled(bool enabled) {
    SetButtonShown(_positiveButton, enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetNeutralEnabled(bool enabled) {
    SetButtonShown(_neutralButton, enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetNegativeEnabled(bool enabled) {
    SetButtonShown(_negativeButton, enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddPositiveHandler(PositiveHandler handler) {
    OnPositive.Add(std::move(handler));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemovePositiveHandler(const PositiveHandler& handler) {
    OnPositive.Remove(handler);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddNeutralHandler(NeutralHandler handler) {
    OnNeutral.Add(std::move(handler));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveNeutralHandler(const NeutralHandler& handler) {
    OnNeutral.Remove(handler);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddNegativeHandler(NegativeHandler handler) {
    OnNegative.Add(std::move(handler));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveNegativeHandler(const NegativeHandler& handler) {
    OnNegative.Remove(handler);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveHideArea() {
    DisableHideArea();
    return *this;
}

void ThreeButtonDialog::Answer(const CodeBase::Infrastructure::Event<>& handlers) {
    // The handlers run first, while this click has not yet hidden the dialog.
    handlers.Invoke();
    Hide();
}

void ThreeButtonDialog::OnPositiveClicked() { Answer(OnPositive); }
void ThreeButtonDialog::OnNeutralClicked() { Answer(OnNeutral); }
void ThreeButtonDialog::OnNegativeClicked() { Answer(OnNegative); }

} // namespace Library::Dialogs
