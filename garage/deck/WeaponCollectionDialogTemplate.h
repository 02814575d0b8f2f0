#pragma once

namespace engine {
class Templates;
}

namespace App::Dialogs::CardCollections {

// "WeaponCollectionDialog": the weapon collection dialog on the dialogs' frame, laid out by
// data/templates/WeaponCollectionDialog.json: the five tabs, the collection's grid and its strip of
// cards to drag onto the deck, the deck's grid with its counts, and the auto-build button.
inline constexpr const char* WEAPON_COLLECTION_DIALOG_TEMPLATE = "WeaponCollectionDialog";

void RegisterWeaponCollectionDialogTemplate(engine::Templates& templates);

} // namespace App::Dialogs::CardCollections
