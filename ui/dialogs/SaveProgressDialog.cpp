/*
 * Wires the OK button to hide the notice when clicked.
 */
#include "ui/dialogs/SaveProgressDialog.h"

#include "engine/ui/Button.h"

namespace Library::Dialogs {

void SaveProgressDialog::Start() {
    Dialog::Start();
    HideOnClick(&*okButton);
}

} // namespace Library::Dialogs
