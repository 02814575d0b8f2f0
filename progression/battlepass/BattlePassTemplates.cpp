/*
 * Builds the pass dialog, its list rows and the garage widget from JSON layout data. Registration
 * ties each template name to a builder, which works on the root object it is given. The builders
 * place named elements, add the components and point their editor fields at what was placed. The
 * element names used here therefore have to match those in the data.
 */
#include "progression/battlepass/BattlePassTemplates.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/ColorField.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/UiLayout.h"
#include "garage/card/Characteristic.h"
#include "progression/battlepass/BattlePassBossPrizeView.h"
#include "progression/battlepass/BattlePassDialog.h"
#include "progression/battlepass/BattlePassNotification.h"
#include "progression/battlepass/BattlePassPointHandler.h"
#include "progression/battlepass/BattlePassPrizeView.h"
#include "progression/battlepass/BattlePassProgressBar.h"
#include "progression/battlepass/BattlePassProgressCounter.h"
#include "progression/battlepass/BattlePassProgressOnMainScene.h"
#include "progression/battlepass/BattlePassRecycleListItem.h"
#include "progression/battlepass/BattlePassRecycleListView.h"
#include "ui/dialogs/DialogFrame.h"

namespace App::Dialogs::BattlePass {
namespace {

using App::Garage::UiLayout;
using Library::Dialogs::DialogFrame;

// Places a named element and returns its image. An element without an image throws, so a gap in
// the layout data shows up while the template is built and not later as an empty field.
engine::Image& PlacedImage(const UiLayout& layout, const std::string& name, engine::GameObject& parent) {
    auto* image = layout.Place(name, parent).GetComponent<engine::Image>();
    if (!image) throw engine::DataError("", "elements", "'" + name + "' needs a sprite");
    return *image;
}

// Builds the frame with its dialog, then puts the title, header and list into the panel. Only
// fields are filled here; the parts are set up in BattlePassDialog::Start.
void BuildDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<BattlePassDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    UiLayout::ListLook rows;
    engine::ReadField(data, "list", rows);
    layout.Place("Title", panel);

    auto& header = layout.Place("Header", panel);
    auto* counter = header.AddComponent<BattlePassProgressCounter>();
    counter->nextProgressLevel = &UiLayout::Label(layout.Place("Level", header));
    counter->progressBar = &PlacedImage(layout, "Bar", header);
    counter->currentAndNeedPoints = &UiLayout::Label(layout.Place("Points", header));
    dialog._progressCounter = counter;

    auto& list = layout.PlaceList("Steps", panel, rows);
    // The adapter sits on the list's own object and learns of the list here. The list gets its
    // adapter only in BattlePassRecycleListView::Setup.
    auto* adapter = list.Owner().AddComponent<BattlePassRecycleListView>();
    adapter->recycleListView = &list;
    dialog._recycleListView = adapter;
}

// Builds one prize cell, with the given name as the prefix of its elements: "Free" leads to
// "FreeIcon", "FreeTitle" and so on. Both tracks share this code while the data can lay each out
// differently.
BattlePassPrizeView& BuildPrizeCell(const UiLayout& layout, const std::string& name, engine::GameObject& row) {
    auto& cell = layout.Place(name, row, true);
    auto* view = cell.AddComponent<BattlePassPrizeView>();
    // SetVisibility works through this group and Claim asks it whether the cell is shown, so
    // without it a cell could not be hidden.
    view->_canvasGroup = cell.AddComponent<engine::CanvasGroup>();
    view->claimedBackground = &PlacedImage(layout, name + "ClaimedBack", cell);
    view->barFilling = &PlacedImage(layout, name + "Filling", cell);
    view->icon = &PlacedImage(layout, name + "Icon", cell);
    view->title = &UiLayout::Label(layout.Place(name + "Title", cell));
    auto& amount = UiLayout::Label(layout.Place(name + "Amount", cell));
    view->amount = amount.Owner().AddComponent<App::Utils::Characteristic>();
    view->readyToClaimIcon = &PlacedImage(layout, name + "Ready", cell);
    view->claimedIcon = &PlacedImage(layout, name + "Claimed", cell);
    return *view;
}

// Builds a row that can serve either kind of step: it carries both prize cells and the boss cell,
// and BattlePassRecycleListItem::Setup chooses what to show for each step.
void BuildRow(engine::GameObject& root, const nlohmann::json& data) {
    const UiLayout layout(data);
    UiLayout::ListItemRoot(root, data);
    auto* row = root.AddComponent<BattlePassRecycleListItem>();
    row->_background = &PlacedImage(layout, "Background", root);

    auto& barObject = layout.Place("Bars", root);
    auto* bars = barObject.AddComponent<BattlePassProgressBar>();
    bars->_leftBarFilling = &PlacedImage(layout, "LeftBar", barObject);
    bars->_rightBarFilling = &PlacedImage(layout, "RightBar", barObject);
    row->progressBar = bars;

    auto& badge = layout.Place("Badge", root);
    auto* point = badge.AddComponent<BattlePassPointHandler>();
    // The badge is one element with both image and label. Unlike PlacedImage this does not throw
    // when there is no image; UpdateView then skips the sprite.
    point->icon = badge.GetComponent<engine::Image>();
    point->amountTextView = &UiLayout::Label(badge);
    engine::ReadField(data, "openClaimedPoint", point->openClaimedPoint);
    engine::ReadField(data, "nonOpen", point->nonOpen);
    engine::ReadField(data, "openClaimedColor", point->openClaimedColor);
    engine::ReadField(data, "nonOpenColor", point->nonOpenColor);
    row->pointHandler = point;

    row->defaultPrizeView = &BuildPrizeCell(layout, "Free", root);
    row->vipPrizeView = &BuildPrizeCell(layout, "Premium", root);

    auto& bossObject = layout.Place("Boss", root);
    auto* boss = bossObject.AddComponent<BattlePassBossPrizeView>();
    boss->bossFight = &layout.PlaceButton("BossFight", bossObject);
    boss->needBattlesAmount = &UiLayout::Label(layout.Place("BossNeed", bossObject));
    boss->closeIcon = &PlacedImage(layout, "BossClosed", bossObject);
    boss->claimedIcon = &PlacedImage(layout, "BossClaimed", bossObject);
    engine::ReadField(data, "lockedSprite", boss->lockedSprite);
    engine::ReadField(data, "openedSprite", boss->openedSprite);
    auto& toast = layout.Place("BossToast", bossObject);
    boss->toast = &toast;
    boss->toastText = &UiLayout::Label(toast);
    // The label is on the toast object itself, so this hides both until the toast is activated.
    toast.SetActive(false);
    row->bossPrizeView = boss;
}

// Builds the garage widget on the given root: first its place on the screen, then its elements,
// and last the notification mark that the widget checks when it starts.
void BuildWidget(engine::GameObject& root, const nlohmann::json& data) {
    const UiLayout layout(data);
    auto* rect = root.GetComponent<engine::RectTransform>();
    // The root may already have a rect, in which case that one is used and no second one is added.
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    engine::Vector2 anchor, position, size;
    engine::ReadField(data, "anchor", anchor);
    engine::ReadField(data, "position", position);
    engine::ReadField(data, "size", size);
    // Both anchors are the same point, so the rect does not stretch with its parent and the size
    // delta is its plain width and height.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);

    auto* widget = root.AddComponent<BattlePassProgressOnMainScene>();
    widget->progress = &PlacedImage(layout, "Bar", root);
    widget->prev = &UiLayout::Label(layout.Place("Prev", root));
    widget->next = &UiLayout::Label(layout.Place("Next", root));
    widget->currentAndNeed = &UiLayout::Label(layout.Place("Points", root));
    auto& preview = layout.Place("BossPreview", root);
    widget->bossPreview = preview.GetComponent<engine::Image>();
    // BattlePassProgressOnMainScene::Start only turns the preview on, so it has to be off from the
    // beginning.
    preview.SetActive(false);
    // On the widget itself, which stays active while its mark hides.
    auto* notification = root.AddComponent<BattlePassNotification>();
    // HideNotify deactivates the image's object. A component placed there would be disabled with
    // it and lose its signal subscription, so no later signal could bring the mark back.
    notification->notify = &PlacedImage(layout, "Notify", root);
    widget->_notification = notification;
}

} // namespace

// Has to run before AddBattlePassWidget, which finds its template by name.
void RegisterBattlePassTemplates(engine::Templates& templates) {
    templates.RegisterOnce(BattlePassDialog::TEMPLATE, BuildDialog);
    templates.RegisterOnce(BATTLE_PASS_ROW_TEMPLATE, BuildRow);
    templates.RegisterOnce(BATTLE_PASS_WIDGET_TEMPLATE, BuildWidget);
}

// Creates the widget under the garage screen and returns its root object. The result is
// dereferenced at once, so the template must be registered by then.
engine::GameObject& AddBattlePassWidget(engine::GameObject& garageScreen) {
    return *engine::Templates::Get().Instantiate(BATTLE_PASS_WIDGET_TEMPLATE, &garageScreen);
}

} // namespace App::Dialogs::BattlePass
