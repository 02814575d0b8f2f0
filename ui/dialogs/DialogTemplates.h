#pragma once

namespace engine {
class Templates;
}

namespace Library::Dialogs {

// Registers, with the running engine and once, the "DialogsContainer" template (its template names
// come from data/templates/DialogsContainer.json) and the dialog templates of this library; the game's
// screens register their own dialogs' templates. The library's own dialogs ("PassiveDialog", "SaveProgressDialog",
// "LoadProgressDialog", "ThreeButtonDialog", "TaxDialogs", "PayTaxDialog", "Toast") are built on DialogFrame with their
// buttons and labels.
void RegisterDialogTemplates(engine::Templates& templates);

} // namespace Library::Dialogs
