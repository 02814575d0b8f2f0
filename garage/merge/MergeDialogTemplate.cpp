/*
 * Builds the merge dialog's object tree from JSON layout data and wires the components to each
 * other by plain pointers. Build makes the frame first, then the tabs and the card list, then the
 * merge area with its slots, dots and button, and last the result views. The order matters because
 * the slots need the Merge component and the result views need both it and the dialog. Parts that
 * appear only later in a merge are created here in their hidden state.
 */
#include "garage/merge/MergeDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CardListLayout.h"
#include "garage/GarageTemplates.h"
#include "garage/UiLayout.h"
#include "garage/merge/DotsAnim.h"
#include "garage/merge/Merge.h"
#include "garage/merge/MergeDialog.h"
#include "garage/merge/MergePlace.h"
#include "garage/merge/MergeResultView.h"
#include "garage/merge/MergeTotalView.h"
#include "ui/dialogs/DialogFrame.h"

namespace App::Dialogs::Merge {
namespace {

using Garage::UiLayout;

// The sprites come in pairs, one for the lit and one for the dark state; `dots` is the number of
// dots in each row.
struct Looks {
    std::string dotActive, dotNonActive, symbolActive, symbolNonActive, buttonActive, buttonNonActive;
    int dots = 5;
};

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of Looks for the "looks" field to be read as a whole.
void from_json(const nlohmann::json& json, Looks& looks) {
    engine::ReadField(json, "dotActive", looks.dotActive);
    engine::ReadField(json, "dotNonActive", looks.dotNonActive);
    engine::ReadField(json, "symbolActive", looks.symbolActive);
    engine::ReadField(json, "symbolNonActive", looks.symbolNonActive);
    engine::ReadField(json, "buttonActive", looks.buttonActive);
    engine::ReadField(json, "buttonNonActive", looks.buttonNonActive);
    engine::ReadField(json, "dots", looks.dots);
}

// A row of dots placed as `name`, the dots laid side by side across it.
DotsAnim& AddDots(const UiLayout& layout, const std::string& name, engine::GameObject& parent, const Looks& looks) {
    auto& row = layout.Place(name, parent);
    auto* dots = row.AddComponent<DotsAnim>();
    dots->_canvasGroup = row.AddComponent<engine::CanvasGroup>();
    dots->active = looks.dotActive;
    dots->nonActive = looks.dotNonActive;
    // The spacing depends on the row's width, so the row must be placed before its dots are.
    const float width = row.GetComponent<engine::RectTransform>()->SizeDelta().x;
    for (int i = 0; i < looks.dots; ++i) {
        auto* dot = engine::RectTransform::Create("Dot" + std::to_string(i), &row);
        auto* rect = dot->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({16, 16});
        // Each dot sits in the middle of an equal share of the width, measured from the row's
        // centre. For a width of 100 and 5 dots the shares are 20 wide and the dots lie at -40,
        // -20, 0, 20 and 40. With no dots the loop is skipped, so nothing is divided by zero.
        rect->SetAnchoredPosition(
            {(static_cast<float>(i) + 0.5f) * width / static_cast<float>(looks.dots) - width / 2, 0});
        auto* image = dot->AddComponent<engine::Image>();
        image->SetSprite(looks.dotNonActive);
        // The dots are decoration and must not catch the pointer in place of what lies beneath
        // them.
        image->SetRaycastTarget(false);
        dots->dots.push_back(image);
    }
    auto& glow = UiLayout::Stretched("Glow", row);
    glow.SetActive(false);
    dots->effect = &glow;
    return *dots;
}

// The slot gets its link to the controller here, so the Merge component has to exist before its
// slots.
MergePlace& AddPlace(const UiLayout& layout, const std::string& name, engine::GameObject& parent, Merge& merge) {
    auto* place = layout.Place(name, parent, true).AddComponent<MergePlace>();
    place->_merge = &merge;
    return *place;
}

// Links the result views in several directions: the total view knows the dialog and the
// controller, the controller knows the total view, and the dialog knows the result view that
// follows its filter. Both `dialog` and `merge` must therefore exist already.
void BuildResult(const UiLayout& layout, engine::GameObject& panel, MergeDialog& dialog, Merge& merge) {
    auto& frames = layout.Place("ResultFrames", panel);
    auto* view = frames.AddComponent<MergeTotalView>();
    view->resultViews = frames.AddComponent<engine::CanvasGroup>();
    view->_cardViewBasic = Garage::CARD_TEMPLATE;
    view->mergeDialog = &dialog;
    view->_merge = &merge;
    merge._mergeTotalView = view;
    auto* result = frames.AddComponent<MergeResultView>();
    result->_view = view;
    result->mergeResultSmall = layout.Place("ResultSmall", frames).GetComponent<engine::Image>();
    result->mergeResultNormal = layout.Place("ResultNormal", frames).GetComponent<engine::Image>();
    result->mergeResultBath = layout.Place("ResultBath", frames).GetComponent<engine::Image>();
    dialog._resultView = result;
    view->back = &layout.Place("ResultBack", panel);
    view->bottomText = &layout.Place("BottomText", panel);
    view->middleText = &UiLayout::Label(layout.Place("MiddleText", panel));
    view->middleMergedText = &UiLayout::Label(layout.Place("MiddleMergedText", panel));
    // Hidden by zero alpha while its object stays active, so showing it means raising the alpha.
    view->middleMergedText->SetColor({1, 1, 1, 0});
    view->effectNormal = &layout.Place("ResultGlow", panel);
    auto& resultPanel = UiLayout::Stretched("ResultPanel", panel);
    // Black at half opacity, which dims what is behind the result; the panel carries its own
    // button and stays inactive until a result is shown.
    resultPanel.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    view->panelButton = resultPanel.AddComponent<engine::Button>();
    view->panel = &resultPanel;
    resultPanel.SetActive(false);
}

void Build(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = Library::Dialogs::DialogFrame::Build<MergeDialog>(root, data);
    auto& panel = Library::Dialogs::DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    UiLayout::ListLook list;
    nlohmann::json tabs;
    Looks looks;
    engine::ReadField(data, "list", list);
    engine::ReadField(data, "tabs", tabs);
    engine::ReadField(data, "looks", looks);
    dialog.spacingGridNormalCards = Garage::ReadSpacing(data, "spacingGridNormalCards");

    layout.Place("Title", panel);
    dialog.allCards = &Garage::AddFilterTab(layout, "TabAll", panel, FilterType::ALL, tabs);
    dialog.bath = &Garage::AddFilterTab(layout, "TabBath", panel, FilterType::BATH, tabs);
    // Field and filter names cross in these two lines. MergeDialog::Tabs pairs them the same way,
    // so a change here needs the same change there, or a tab would show another filter than it was
    // built for.
    dialog.attack_long = &Garage::AddFilterTab(layout, "TabClose", panel, FilterType::CLOSE_DISTANCE, tabs);
    dialog.attack_close = &Garage::AddFilterTab(layout, "TabLong", panel, FilterType::LONG_DISTANCE, tabs);
    dialog.defence = &Garage::AddFilterTab(layout, "TabDefence", panel, FilterType::DEFENCE, tabs);
    dialog.special = &Garage::AddFilterTab(layout, "TabSpecial", panel, FilterType::ONE_ACTION, tabs);
    dialog._listView = &layout.PlaceList("MergeList", panel, list);
    // Taken from the list view itself, so that scrolling to the top moves the same list the
    // adapter fills.
    dialog._scrollRect = dialog._listView->ScrollRect();

    auto& area = layout.Place("MergeArea", panel);
    auto* merge = area.AddComponent<Merge>();
    // Dialog and controller share the same two slot objects: the dialog reads them to narrow its
    // list, the controller to judge and merge the pair.
    dialog.left = merge->leftPlace = &AddPlace(layout, "LeftPlace", area, *merge);
    dialog.right = merge->rightPlace = &AddPlace(layout, "RightPlace", area, *merge);
    merge->dotsLeft = &AddDots(layout, "DotsLeft", area, looks);
    merge->dotsRight = &AddDots(layout, "DotsRight", area, looks);
    merge->dotsMiddle = &AddDots(layout, "DotsMiddle", area, looks);
    merge->mergeImage = layout.Place("MergeSymbol", area).GetComponent<engine::Image>();
    merge->activeImageSprite = looks.symbolActive;
    merge->nonActiveImageSprite = looks.symbolNonActive;
    auto& button = layout.PlaceButton("MergeCardsButton", area);
    merge->merge = &button;
    merge->mergeButtonImage = button.GetComponent<engine::Image>();
    merge->mergeButtonCanvasGroup = button.Owner().AddComponent<engine::CanvasGroup>();
    // The button starts hidden twice over, by alpha here and by being inactive below, so showing
    // it takes both activation and a raised alpha.
    merge->mergeButtonCanvasGroup->SetAlpha(0);
    // The price is written on the button's own label, so it appears and disappears with the
    // button.
    merge->cost = &UiLayout::Label(button.Owner());
    merge->activeImageButtonSprite = looks.buttonActive;
    merge->nonActiveImageButtonSprite = looks.buttonNonActive;
    button.Owner().SetActive(false);
    BuildResult(layout, area, dialog, *merge);
}

} // namespace

// Build is only handed over here as the function for this template name; this call creates no
// objects itself.
void RegisterMergeDialogTemplate(engine::Templates& templates) { templates.RegisterOnce(MERGE_DIALOG_TEMPLATE, Build); }

} // namespace App::Dialogs::Merge
