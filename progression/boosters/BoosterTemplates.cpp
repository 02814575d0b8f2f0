/*
 * Builds the object trees behind the boosters dialog, one of its rows and the buy dialog from
 * layout data. Each builder places elements by name through a UiLayout and stores the results in
 * the fields of the component it adds, which that component's own code later fills and binds. The
 * two dialogs start from DialogFrame and hang their elements on its panel, while a row is built
 * straight on its root.
 */
#include "progression/boosters/BoosterTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "garage/UiLayout.h"
#include "progression/BoosterSetup.h"
#include "progression/boosters/BoosterView.h"
#include "progression/boosters/BoostersDialog.h"
#include "progression/boosters/BuyBoosterDialog.h"
#include "ui/dialogs/DialogFrame.h"

namespace App::Boosters {
namespace {

using App::Garage::UiLayout;
using Library::Dialogs::DialogFrame;

// Places a text element that ignores raycasts, so a label lying over a button doesn't take the tap
// meant for it.
engine::RichTextUI& RichLabel(const UiLayout& layout, const std::string& name, engine::GameObject& parent) {
    auto* label = layout.Place(name, parent).AddComponent<engine::RichTextUI>();
    label->SetRaycastTarget(false);
    return *label;
}

void BuildDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<BoostersDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    UiLayout::ListLook rows;
    engine::ReadField(data, "list", rows);
    layout.Place("Title", panel);
    dialog.listViewBoosters = &layout.PlaceList("Boosters", panel, rows);
    // The dialog scrolls to its top through this reference when it starts, so it has to be the
    // list's own scroll rect.
    dialog._scrollRectCollection = dialog.listViewBoosters->ScrollRect();
    dialog.fightButton = &layout.PlaceButton("BoostersFight", panel);
}

void BuildRow(engine::GameObject& root, const nlohmann::json& data) {
    const UiLayout layout(data);
    UiLayout::ListItemRoot(root, data);
    // BoostersDialog::SetupView sets this group's alpha to 1 for each row it fills.
    root.AddComponent<engine::CanvasGroup>();

    auto* row = root.AddComponent<BoosterView>();
    // BoosterView::Setup and Unlocked read these settings without a null check, so they must be
    // assigned before the row is set up.
    row->boosterSetup = &engine::Settings::Load<BoosterSetup>();
    layout.Place("Back", root);
    row->boosterIcon = &layout.PlaceButton("Icon", root);
    // Both marks are children of the icon. BoosterView::SetBoosterState toggles their whole
    // objects, not just the images.
    row->boosterChosen = layout.Place("Chosen", row->boosterIcon->Owner()).GetComponent<engine::Image>();
    row->buyBooster = layout.Place("Buy", row->boosterIcon->Owner()).GetComponent<engine::Image>();
    row->boostersAmount = &RichLabel(layout, "Amount", root);
    row->boosterTitle = &RichLabel(layout, "Title", root);
    // The availability label is placed inside the lock, so switching the lock's object off hides
    // the notice with it.
    auto& lock = layout.Place("Lock", root);
    row->popup = lock.GetComponent<engine::Image>();
    row->availabilityText = &RichLabel(layout, "Availability", lock);
}

void BuildBuyDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<BuyBoosterDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    dialog.boosterIcon = layout.Place("Icon", panel).GetComponent<engine::Image>();
    dialog.boosterTitle = &RichLabel(layout, "Title", panel);
    dialog.boosterCost = &RichLabel(layout, "Cost", panel);
    dialog.buyButton = &layout.PlaceButton("BuyButton", panel);
}

} // namespace

void RegisterBoosterTemplates(engine::Templates& templates) {
    templates.RegisterOnce(BoostersDialog::TEMPLATE, BuildDialog);
    templates.RegisterOnce(BoosterView::TEMPLATE, BuildRow);
    templates.RegisterOnce(BuyBoosterDialog::TEMPLATE, BuildBuyDialog);
}

} // namespace App::Boosters
