/*
 * Builds the object trees of the tasks dialog, its rows and the prize notice from JSON layouts,
 * and registers each builder under its template name. The builders place named elements, add the
 * components that drive them and fill the pointers those components would otherwise get from an
 * editor. Parts that depend on progress start hidden or empty and wait for the components to set
 * them up. Several components use their pointers unchecked, so the assignments here must stay
 * complete.
 */
#include "progression/tasks/TaskTemplates.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/UiLayout.h"
#include "progression/tasks/AchievementDialog.h"
#include "progression/tasks/DailyTaskCheckPoint.h"
#include "progression/tasks/DailyTaskProgress.h"
#include "progression/tasks/DailyTaskUpdater.h"
#include "progression/tasks/PrizeNoticeDialog.h"
#include "progression/tasks/TakeDailyReward.h"
#include "progression/tasks/TaskFilterButtonHandler.h"
#include "progression/tasks/TaskView.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/lists/RecycleListView.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Achievements {
namespace {

using App::Garage::UiLayout;
using Library::Dialogs::DialogFrame;

// Uses the image the layout already put on the object and adds one if there is none, so callers
// can rely on a valid reference.
engine::Image& PlaceImage(const UiLayout& layout, const std::string& name, engine::GameObject& parent) {
    auto& object = layout.Place(name, parent);
    auto* image = object.GetComponent<engine::Image>();
    return image ? *image : *object.AddComponent<engine::Image>();
}

TaskFilterButtonHandler& PlaceTab(const UiLayout& layout, const std::string& name, engine::GameObject& parent,
                                  const nlohmann::json& looks) {
    auto& button = layout.PlaceButton(name, parent);
    auto* tab = button.Owner().AddComponent<TaskFilterButtonHandler>();
    tab->filterButton = &button;
    // This may be null when the button's object has no image; ChangeSprite then does nothing.
    tab->icon = button.GetComponent<engine::Image>();
    engine::ReadField(looks, "active", tab->active);
    engine::ReadField(looks, "nonActive", tab->nonActive);
    return *tab;
}

void BuildStreakBar(const UiLayout& layout, engine::GameObject& panel, AchievementDialog& dialog,
                    const nlohmann::json& data) {
    auto& bar = layout.Place("StreakBar", panel);
    auto* progress = bar.AddComponent<DailyTaskProgress>();
    dialog.dailyTaskProgress = progress;
    nlohmann::json looks;
    float spacing = 0;
    engine::ReadField(data, "checkpoint", looks);
    engine::ReadField(data, "checkpointSpacing", spacing);
    // The bar takes its length from the same constant that ClaimFinalPrize compares with, so its
    // last checkpoint is the one that ends the streak.
    const int count = DailyTaskCheckPoint::STREAK_LENGTH;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::RectTransform::Create("Checkpoint" + std::to_string(i), &bar);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({spacing, bar.GetComponent<engine::RectTransform>()->SizeDelta().y});
        // The anchors sit at the middle of the bar's left edge, and the half step centres each
        // checkpoint in its own cell. A spacing of 100 puts them at 50, 150, 250, 350 and 450.
        rect->SetAnchoredPosition({spacing * (static_cast<float>(i) + 0.5f), 0});
        auto* checkpoint = object->AddComponent<DailyTaskCheckPoint>();
        checkpoint->isFinalCheckPoint = i == count - 1;
        engine::ReadField(looks, "readySprite", checkpoint->readySprite);
        engine::ReadField(looks, "notReadySprite", checkpoint->notReadySprite);
        checkpoint->emptyBar = &PlaceImage(layout, "CheckpointEmptyBar", *object);
        checkpoint->fullBar = &PlaceImage(layout, "CheckpointFullBar", *object);
        // DailyTaskProgress sets up completed checkpoints alone, so the rest keep the empty bar
        // and waiting look given here.
        checkpoint->fullBar->SetFillAmount(0);
        // No checkpoint follows the last one, so it has no stretch of bar to fill, and its Setup
        // returns before touching one.
        if (checkpoint->isFinalCheckPoint) {
            checkpoint->emptyBar->Owner().SetActive(false);
            checkpoint->fullBar->Owner().SetActive(false);
        }
        // The icon takes the taps for the checkpoint.
        auto& iconObject = layout.Place(checkpoint->isFinalCheckPoint ? "FinalIcon" : "CheckpointIcon", *object, true);
        checkpoint->icon = iconObject.GetComponent<engine::Image>();
        // The final icon keeps the sprite from its layout, since Setup does not swap it.
        if (!checkpoint->isFinalCheckPoint) checkpoint->icon->SetSprite(checkpoint->notReadySprite);
        checkpoint->readyEffect = &layout.Place("CheckpointEffect", *object);
        checkpoint->readyEffect->SetActive(false);
        checkpoint->number = &UiLayout::Label(layout.Place("CheckpointNumber", *object));
        checkpoint->number->SetText(std::to_string(i + 1));
        checkpoint->dayText = &UiLayout::Label(layout.Place("CheckpointDay", *object));
        checkpoint->notification = &layout.Place("CheckpointMark", *object);
        checkpoint->notification->SetActive(false);
        // The order of insertion matters: the index in this vector is also the index of the
        // checkpoint's prize entry.
        progress->dailyTaskCheckpoints.push_back(checkpoint);
    }
}

void BuildDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<AchievementDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    nlohmann::json tabs;
    engine::ReadField(data, "tabs", tabs);

    layout.Place("Title", panel);
    dialog.dailyTasksButton = &PlaceTab(layout, "TabDaily", panel, tabs);
    dialog.eternalTasksButton = &PlaceTab(layout, "TabEternal", panel, tabs);

    // The list's view is the content parent the dialog moves and sizes per tab.
    UiLayout::ListLook rows;
    rows.item = DAILY_TASK_ROW_TEMPLATE;
    dialog.listViewTasks = &layout.PlaceList("Content", panel, rows);
    // The order has to match DAILY_ROW (0) and ETERNAL_ROW (1), the numbers GetViewTypeNumber
    // returns to pick a sample.
    dialog.listViewTasks->_itemSamples = {DAILY_TASK_ROW_TEMPLATE, ETERNAL_TASK_ROW_TEMPLATE};
    dialog._scrollRectCollection = dialog.listViewTasks->ScrollRect();
    dialog.contentParent = dialog._scrollRectCollection->Owner().GetComponent<engine::RectTransform>();

    auto& dayProgress = layout.Place("DailyProgress", panel);
    // The fill, text, set prize and take button are all placed under this object, so hiding it on
    // the eternal tab hides them together.
    dialog.dailyTasksProgressBar = &dayProgress;
    dialog.dailyTasksBar = &PlaceImage(layout, "DailyProgressFill", dayProgress);
    dialog.dailyTasksProgressText = &UiLayout::Label(layout.Place("DailyProgressText", dayProgress));
    dialog.dailyTaskPrizeIcon = &PlaceImage(layout, "SetPrizeIcon", dayProgress);
    dialog.allDailyTasksPrize = &UiLayout::Label(layout.Place("SetPrizeAmount", dayProgress));
    auto& take = layout.PlaceButton("TakeSetPrize", dayProgress);
    // The component sits on the button's own object and drives both its click and its sprite.
    auto* reward = take.Owner().AddComponent<TakeDailyReward>();
    reward->take = &take;
    reward->takeButtonView = take.GetComponent<engine::Image>();
    engine::ReadField(data, "takeActive", reward->active);
    engine::ReadField(data, "takeInActive", reward->inActive);
    // On the panel itself: the countdown renews the tasks on either tab.
    auto& countdown = layout.Place("Countdown", panel);
    auto& countdownLabel = UiLayout::Label(countdown);
    auto* updater = countdown.AddComponent<DailyTaskUpdater>();
    updater->_countdownTimer = countdownLabel.Owner().AddComponent<Library::Timers::CountdownTimer>();

    // The streak bar is a separate child of the panel, so the dialog switches it on and off
    // through dailyTaskProgress and not with the day's progress.
    BuildStreakBar(layout, panel, dialog, data);
}

void BuildRow(engine::GameObject& root, const nlohmann::json& data) {
    const UiLayout layout(data);
    UiLayout::ListItemRoot(root, data);
    // SetupView resets the alpha of this group whenever it fills the row.
    root.AddComponent<engine::CanvasGroup>();

    // TaskView must be on the root itself, because SetupView looks for it there and throws when it
    // is missing.
    auto* row = root.AddComponent<TaskView>();
    layout.Place("Back", root);
    row->taskIcon = &PlaceImage(layout, "Icon", root);
    row->title = &UiLayout::Label(layout.Place("Title", root));
    layout.Place("ProgressBack", root);
    row->progressBar = &PlaceImage(layout, "ProgressFill", root);
    row->progressText = &UiLayout::Label(layout.Place("Progress", root));
    row->prizeIcon = &PlaceImage(layout, "PrizeIcon", root);
    row->prizeAmount = &UiLayout::Label(layout.Place("PrizeAmount", root));
    row->completeTaskButton = &layout.PlaceButton("ClaimButton", root);
    // A new row shows neither the claim button nor the collected mark until one of them is
    // switched on.
    row->completeTaskButton->Owner().SetActive(false);
    row->taskComleted = &layout.Place("Collected", root);
    row->taskComleted->SetActive(false);
}

// All three pointers are needed: Setup writes to the image and text unchecked, and Start passes
// the button to HideOnClick.
void BuildNotice(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<PrizeNoticeDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    layout.Place("Title", panel);
    dialog.prizeImage = &PlaceImage(layout, "PrizeIcon", panel);
    dialog.prizeAmountText = &UiLayout::Label(layout.Place("PrizeAmount", panel));
    dialog.okButton = &layout.PlaceButton("OkButton", panel);
}

} // namespace

void RegisterTaskTemplates(engine::Templates& templates) {
    templates.RegisterOnce(ACHIEVEMENT_DIALOG_TEMPLATE, BuildDialog);
    templates.RegisterOnce(DAILY_TASK_ROW_TEMPLATE, BuildRow);
    // Both row kinds share one builder and the same set of elements, so any difference between
    // them comes from the data passed to it.
    templates.RegisterOnce(ETERNAL_TASK_ROW_TEMPLATE, BuildRow);
    templates.RegisterOnce(PrizeNoticeDialog::TEMPLATE, BuildNotice);
}

} // namespace App::Achievements
