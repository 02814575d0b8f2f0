/*
 * Builds the object tree of the result screen and of two battle dialogs, and stores each part in
 * the field of the view that uses it. BuildResultScreen makes the root and its panel first, then
 * the pages under the panel and the notice under the root. MakePage creates what the win pages
 * have in common, and FirstChestPage and BuildWinPage add the rest. Pages and the notice are
 * switched off before their view component is added, so they begin hidden and are wired before
 * they are shown.
 */
#include "battle/result/ResultTemplates.h"

#include "battle/result/BattleEndView.h"
#include "battle/result/BossBattleEndDialog.h"
#include "battle/result/ChestNotificationView.h"
#include "battle/result/ExitBattleDialog.h"
#include "battle/result/LoseView.h"
#include "battle/result/WinFirstChestView.h"
#include "battle/result/WinView.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/utils/UiParts.h"

namespace App::Battle {
namespace {

using Library::Utils::PlaceLabel;
using Library::Utils::PlacePicture;
using Library::Utils::PlaceRect;

using Library::Dialogs::DialogFrame;

// The battle canvas's 1280 by 720 design: everything of the screen lies inside it.
constexpr engine::Vector2 SCREEN_SIZE{1280, 720};
// Centred at y -60 and 520 high, a page spans -320 to 200 on the panel, which keeps the band above
// it for the title at 290.
constexpr engine::Vector2 PAGE_POSITION{0, -60};
constexpr engine::Vector2 PAGE_SIZE{900, 520};
// Measured from the page's centre. Paired buttons stand at x -150 and 150; at 240 wide they leave
// a gap of 60 between them.
constexpr float PAGE_BUTTONS_Y = -190;
constexpr int TEXT_SIZE = 28;
constexpr int TITLE_SIZE = 52;
constexpr engine::Color BAR_COLOUR{0.96f, 0.76f, 0.27f, 1};
constexpr engine::Vector2 BUTTON_SIZE{240, 90};
constexpr engine::Vector2 LABEL_SIZE{480, 70};
constexpr engine::Vector2 CHEST_SIZE{160, 160};

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                    int fontSize = TEXT_SIZE) {
    auto* text = PlaceLabel(name, parent, position, LABEL_SIZE);
    text->SetFontSize(fontSize);
    return text;
}

// A button with its caption.
engine::Button& CaptionedButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                const std::string& caption) {
    auto& button = DialogFrame::MakeButton(name, parent, position, BUTTON_SIZE);
    // The caption is a child of the button, so it moves and hides with it.
    Label("Caption", button.Owner(), {0, 0})->SetText(caption);
    return button;
}

engine::Image* Picture(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    return PlacePicture(name, parent, position, CHEST_SIZE);
}

// A button that a page fades in: hidden, its image transparent.
engine::Button* PageButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                           const std::string& caption) {
    auto& button = CaptionedButton(name, parent, position, caption);
    // Only the button's own image becomes transparent; the caption keeps its colour and is hidden
    // by the inactive object. ResultPage::ShowButton undoes both steps, while activating the
    // object alone would leave the image invisible.
    if (auto* image = button.GetComponent<engine::Image>()) {
        auto color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
    }
    button.Owner().SetActive(false);
    return &button;
}

engine::Slider* Bar(engine::GameObject& parent) {
    auto& object = PlaceRect("PointsBar", parent, {0, 60}, {520, 40});
    object.AddComponent<engine::Image>()->SetColor(BAR_COLOUR);
    auto* slider = object.AddComponent<engine::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    return slider;
}

// `Page` must have the ResultPage fields that are set here; fields that belong to one page are
// filled by the caller.
template <class Page>
Page& MakePage(const std::string& name, engine::GameObject& panel) {
    auto& object = PlaceRect(name, panel, PAGE_POSITION, PAGE_SIZE);
    object.SetActive(false);
    auto* page = object.AddComponent<Page>();
    page->_pointsBar = Bar(object);
    page->_nextChestImage = Picture("NextChest", object, {200, 170});
    page->_counterText = Label("Counter", object, {0, 120});
    // Hidden until a page has a count to show: the counting setups of WinFirstChestView write the
    // text and activate it, its tutorial setup leaves it off.
    page->_counterText->Owner().SetActive(false);
    page->moneyText = Label("Money", object, {0, -40});
    page->_okButton = PageButton("OkButton", object, {-150, PAGE_BUTTONS_Y}, "OK");
    // This is the whole panel and not the page, so leaving through TransferToScene hides the title
    // and the other pages too.
    page->_parentDialog = panel.GetComponent<engine::RectTransform>();
    // Relative to the page at y -60 the icon lies at y 400 on the panel, just past the top edge at
    // 360, so a granted chest flies out of view.
    page->_finishIcon = PlaceRect("FinishIcon", object, {-520, 460}, {80, 80}).GetComponent<engine::RectTransform>();
    return *page;
}

WinFirstChestView& FirstChestPage(const std::string& name, engine::GameObject& panel, const std::string& chestIcon) {
    auto& page = MakePage<WinFirstChestView>(name, panel);
    page._nextChestImage->SetSprite(chestIcon);
    page._battle = PageButton("BattleButton", page.Owner(), {150, PAGE_BUTTONS_Y}, "BATTLE");
    // A bare rectangle without a text; SetupForBeginners switches it off.
    page._description =
        PlaceRect("Description", page.Owner(), {0, -110}, LABEL_SIZE).GetComponent<engine::RectTransform>();
    page.x2BonusMoney = Label("X2BonusMoney", page.Owner(), {200, -40});
    // This text is a prefix: the page remembers it and appends the amount, so 50 shows as "x2
    // +50".
    page.x2BonusMoney->SetText("x2 +");
    page.x2BonusMoney->Owner().SetActive(false);
    return page;
}

void BuildWinPage(engine::GameObject& panel) {
    auto& page = MakePage<WinView>("WinPage", panel);
    page._prevChestImage = Picture("PrevChest", page.Owner(), {-200, 170});
    // Occupies the same spot as the OK button from MakePage, so the two would overlap if both were
    // shown.
    page._takeButton = PageButton("TakeButton", page.Owner(), {-150, PAGE_BUTTONS_Y}, "TAKE");
    // As a child of the take button, the icon appears and disappears with it.
    page._buttonIcon = Picture("ButtonIcon", page._takeButton->Owner(), {-80, 0});
    page._battleButton = PageButton("BattleButton", page.Owner(), {150, PAGE_BUTTONS_Y}, "BATTLE");
    page.moneyBonusX2 = Label("MoneyBonusX2", page.Owner(), {200, -40});
    page.moneyBonusX2->Owner().SetActive(false);
}

void BuildLosePage(engine::GameObject& panel) {
    auto& object = PlaceRect("LosePage", panel, PAGE_POSITION, PAGE_SIZE);
    // Switched off before the component is added, because LoseView takes its buttons in OnEnable
    // and they are assigned only further down.
    object.SetActive(false);
    auto* page = object.AddComponent<LoseView>();
    page->_lostChestImage = Picture("LostChest", object, {0, 140});
    // Plain captioned buttons, not PageButton ones: LoseView fades nothing in, so they have to be
    // visible as soon as the page opens.
    page->_okButton = &CaptionedButton("OkButton", object, {-150, PAGE_BUTTONS_Y}, "OK");
    page->_restartButton = &CaptionedButton("RestartButton", object, {150, PAGE_BUTTONS_Y}, "RESTART");
    // The button reaches 45 below its centre, so at -60 the cost is centred beneath its lower
    // edge.
    page->_restartCost = Label("RestartCost", page->_restartButton->Owner(), {0, -60});
    page->_parentDialog = panel.GetComponent<engine::RectTransform>();
}

// The notice hangs on the screen and not on the panel, so a page that deactivates its
// `_parentDialog` does not hide it.
void BuildNotification(engine::GameObject& screen, BattleEndView& view) {
    // Over the page, which it covers until its ok.
    auto& object = PlaceRect("ChestNotification", screen, {0, 0}, {700, 520});
    object.AddComponent<engine::Image>()->SetSprite(DialogFrame::PANEL_SPRITE);
    object.SetActive(false);
    auto* notification = object.AddComponent<ChestNotificationView>();
    notification->chestImage = Picture("Chest", object, {0, 60});
    notification->okButton = &CaptionedButton("OkButton", object, {0, -170}, "OK");
    view.takeChestNotification = notification;
}

void BuildExitBattleDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<ExitBattleDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    dialog.exit = &DialogFrame::MakeButton("Exit", panel, {-150, -300}, BUTTON_SIZE);
    dialog.stay = &DialogFrame::MakeButton("Stay", panel, {150, -300}, BUTTON_SIZE);
}

void BuildBossBattleEndDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<BossBattleEndDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    // Builds one outcome's view and fills the dialog's fields through the references, so the win
    // and lose sets cannot drift apart in layout. Both cover the panel at the same place and start
    // hidden. `text` receives the label's object, `money` its text component.
    auto view = [&](const std::string& name, engine::Ref<engine::GameObject>& field,
                    engine::Ref<engine::GameObject>& text, engine::Ref<engine::Button>& ok,
                    engine::Ref<engine::Text>& money) {
        auto& object = PlaceRect(name, panel, {0, 0}, DialogFrame::PANEL_SIZE);
        object.SetActive(false);
        field = &object;
        text = &Label("Text", object, {0, 300})->Owner();
        money = Label("Money", object, {0, -100});
        ok = &DialogFrame::MakeButton("OkButton", object, {0, -300}, BUTTON_SIZE);
    };
    view("WinView", dialog.winView, dialog.textWin, dialog.okWin, dialog.moneyWin);
    view("LooseView", dialog.looseView, dialog.textLose, dialog.okLoose, dialog.moneyLoose);
    // Has to follow the call that sets `winView`, which is dereferenced here as the chest's
    // parent.
    dialog.chest = &Picture("Chest", *dialog.winView, {0, 80})->Owner();
}

} // namespace

void BuildResultScreen(engine::GameObject& canvas, const std::string& descriptionTerm,
                       const std::string& firstChestIcon) {
    auto& screen = PlaceRect("ResultScreen", canvas, {0, 0}, SCREEN_SIZE);
    auto* view = screen.AddComponent<BattleEndView>();
    auto* group = screen.AddComponent<engine::CanvasGroup>();
    // The root stays active but fully transparent, while the panel below it is inactive as well;
    // showing the screen takes a change to both.
    group->SetAlpha(0);
    view->_canvasGroup = group;
    view->_descriptionTerm = descriptionTerm;

    auto& panel = PlaceRect("Panel", screen, {0, 0}, SCREEN_SIZE);
    panel.AddComponent<engine::Image>()->SetSprite(DialogFrame::PANEL_SPRITE);
    panel.SetActive(false);
    view->panel = &panel;
    view->_titleText = Label("Title", panel, {0, 290}, TITLE_SIZE);
    view->_descriptionText = Label("Description", panel, {0, 230});
    view->_descriptionTextTutor = Label("DescriptionTutor", panel, {0, 230});
    // Shares its place with the ordinary description, so only one of the two may be active.
    view->_descriptionTextTutor->Owner().SetActive(false);
    view->_closeButton = &DialogFrame::MakeButton("CloseButton", panel, {580, 300}, DialogFrame::CLOSE_BUTTON_SIZE);
    view->_closeButton->GetComponent<engine::Image>()->SetSprite(DialogFrame::CLOSE_BUTTON_SPRITE);
    view->x2Icon = Picture("X2Icon", panel, {-520, 230});
    view->pointsX2Bonus = Label("PointsX2Bonus", panel, {-360, 230});
    view->moneyX2Bonus = Label("MoneyX2Bonus", panel, {-360, 180});

    view->_firstChestWinDialog = &FirstChestPage("FirstChestPage", panel, firstChestIcon);
    view->tutorVariant = &FirstChestPage("TutorPage", panel, firstChestIcon);
    // The page after the tutorial battle fades nothing in: its way on to the garage is shown as it opens.
    if (auto* ok = view->tutorVariant->Owner().FindChild("OkButton")) {
        // Reverses both halves of PageButton for this one button: active with an alpha of 0 it
        // would still have no visible image.
        ok->SetActive(true);
        if (auto* image = ok->GetComponent<engine::Image>()) {
            auto color = image->GetColor();
            color.a = 1;
            image->SetColor(color);
        }
    }
    BuildWinPage(panel);
    // BuildWinPage returns nothing, so its view is looked up afterwards; the page is inactive at
    // this point, hence the `true`.
    view->_winDialog = panel.GetComponentInChildren<WinView>(true);
    BuildLosePage(panel);
    BuildNotification(screen, *view);
}

void RegisterResultDialogTemplates(engine::Templates& templates) {
    templates.RegisterOnce("ExitBattleDialog", BuildExitBattleDialog);
    templates.RegisterOnce("BossBattleEndDialog", BuildBossBattleEndDialog);
}

} // namespace App::Battle
