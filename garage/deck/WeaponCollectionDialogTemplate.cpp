/*
 * Builds the weapon collection dialog's object tree from its JSON data and registers that builder
 * as a template. Build creates the frame and its panel, places the named parts on it, and stores
 * pointers to them in the dialog and the deck controller. Those pointers stand in for the editor
 * fields, so they have to be filled before the dialog's Start uses them.
 */
#include "garage/deck/WeaponCollectionDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/CardListLayout.h"
#include "garage/GarageTemplates.h"
#include "garage/UiLayout.h"
#include "garage/deck/AutoBuildController.h"
#include "garage/deck/DeckController.h"
#include "garage/deck/FilterButtonHandler.h"
#include "garage/deck/WeaponCollectionDialog.h"
#include "ui/dialogs/DialogFrame.h"

namespace App::Dialogs::CardCollections {
namespace {

using App::Garage::UiLayout;

void Build(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = Library::Dialogs::DialogFrame::Build<WeaponCollectionDialog>(root, data);
    auto& panel = Library::Dialogs::DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    UiLayout::ListLook collection, strip, deck;
    nlohmann::json tabs;
    engine::ReadField(data, "collectionList", collection);
    engine::ReadField(data, "stripList", strip);
    engine::ReadField(data, "deckList", deck);
    engine::ReadField(data, "tabs", tabs);
    // Start hands this spacing to the lists, and each tab click applies it again, so it is read
    // once and kept on the dialog.
    dialog.spasingGridCards = Garage::ReadSpacing(data, "spasingGridCards");

    layout.Place("Title", panel);
    dialog.cardCounText = &UiLayout::Label(layout.Place("CollectionCount", panel));
    // The filter given to each tab has to agree with the one that the dialog pairs with the same
    // pointer in Start and ChangeSprite. If they differed, a click would show one family under
    // another tab.
    dialog.allCards = &Garage::AddFilterTab(layout, "TabAll", panel, Merge::FilterType::ALL, tabs);
    dialog.attackLong = &Garage::AddFilterTab(layout, "TabLong", panel, Merge::FilterType::LONG_DISTANCE, tabs);
    dialog.attackClose = &Garage::AddFilterTab(layout, "TabClose", panel, Merge::FilterType::CLOSE_DISTANCE, tabs);
    dialog.defence = &Garage::AddFilterTab(layout, "TabDefence", panel, Merge::FilterType::DEFENCE, tabs);
    dialog.special = &Garage::AddFilterTab(layout, "TabSpecial", panel, Merge::FilterType::ONE_ACTION, tabs);

    auto& collectionArea = layout.Place("CollectionArea", panel);
    dialog.listViewCollection = &layout.PlaceList("Collection", collectionArea, collection);
    // Taken from the main list alone, so changing tabs scrolls that list to its top and leaves the
    // strip where it is.
    dialog.scrollRectCollection = dialog.listViewCollection->ScrollRect();
    // The strip shows the same grouped cards as the main list, because the dialog is the adapter
    // of both.
    dialog.listViewBattle = &layout.PlaceList("DragStrip", collectionArea, strip);
    layout.Place("DragStripHint", collectionArea);

    auto& deckArea = layout.Place("Deck", panel);
    // The controller sits on the deck area itself, and the dialog passes its transform as the drop
    // target. Moving this area in the layout therefore also moves the point from which the drop
    // distance is measured.
    auto* deckController = deckArea.AddComponent<DeckController>();
    deckController->recycleListView = &layout.PlaceList("DeckList", deckArea, deck);
    deckController->deckCardsCount = &UiLayout::Label(layout.Place("DeckCount", deckArea));
    deckController->deckCardsCountMax = &UiLayout::Label(layout.Place("DeckCountMax", deckArea));
    dialog.deckController = deckController;

    auto& autoBuild = layout.PlaceButton("AutoBuildButton", panel);
    autoBuild.Owner().AddComponent<Controllers::AutoBuildController>();
    // Kept so that the tutorial can point at the button; the dialog adds no click listener to it.
    dialog.autobuildButton = &autoBuild;
}

} // namespace

void RegisterWeaponCollectionDialogTemplate(engine::Templates& templates) {
    templates.RegisterOnce(WEAPON_COLLECTION_DIALOG_TEMPLATE, Build);
}

} // namespace App::Dialogs::CardCollections
