/*
 * Guards the accept with _active, which Show raises and both Accept and Hide lower.
 */
#include "ui/dialogs/AcceptDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Library::Dialogs {

void AcceptDialog::Start() {
    Dialog::Start();
    _acceptButton->OnClick().AddListener([self = engine::Ref<AcceptDialog>(this)] {
        if (self) self->Accept();
    });
    HideOnClick(_cancelButton.Get());
}

void AcceptDialog::Show(engine::RectTransform& parent) {
    Dialog::Show(parent);
    _active = true;
}

void AcceptDialog::Hide() {
    _active = false;
    Dialog::Hide();
}

void AcceptDialog::Accept() {
    if (!_active || !CanAccept()) return;
    // Lowered before Accepted runs, so an accept raised again from inside it returns at the check
    // above.
    _active = false;
    Accepted();
    Hide();
}

} // namespace Library::Dialogs
