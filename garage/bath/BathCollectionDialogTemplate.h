#pragma once

namespace engine {
class Templates;
}

namespace App::Dialogs::BathCollection {

// "BathCollectionDialog": the bath collection dialog on the dialogs' frame, laid out by
// data/templates/BathCollectionDialog.json: the list of "BathCard" items, and the preview of the
// equipped bath with its card, level, health and the collection's count.
inline constexpr const char* BATH_COLLECTION_DIALOG_TEMPLATE = "BathCollectionDialog";

void RegisterBathCollectionDialogTemplate(engine::Templates& templates);

} // namespace App::Dialogs::BathCollection
