#pragma once

namespace engine {
class Templates;
}

namespace Library::Dialogs {

// Registers, with the running engine and once, the "DialogsContainer" template (its template names
// come from data/templates/DialogsContainer.json) and the dialog templates of this library. The
// dialogs of screens still to be built are registered as frames only (DialogFrame); a screen that
// builds its dialog takes its name out of that list and registers its own template. The library's own
// dialogs ("PassiveDialog", "SaveProgressDialog", "LoadProgressDialog", "ThreeButtonDialog",
// "TaxDialogs", "PayTaxDialog", "Toast") are built on DialogFrame with their buttons and labels.
void RegisterDialogTemplates(engine::Templates& templates);

} // namespace Library::Dialogs
