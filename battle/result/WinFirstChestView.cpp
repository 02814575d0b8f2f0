/*
 * Runs the win page in three modes: after the tutorial battle, with chest points, and for
 * beginners, whose progress is a stored number of wins. Each setup binds the buttons and starts
 * the bar; the two counting modes also start a counter that calls a setter at each step. Once the
 * count reaches the threshold, the setter resets the stored progress and kills the page's tweens
 * before dealing with the chest, so that the threshold is handled once.
 */
#include "battle/result/WinFirstChestView.h"

#include <cmath>

#include "battle/BattleViewController.h"
#include "core/CounterType.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "services/analytics/AmplitudeTutorialEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

using Analytics::AmplitudePlacementProperty;
using CodeBase::Infrastructure::CounterType;

void WinFirstChestView::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Earlier listeners go first, so a repeated setup does not run an old action beside the new
    // one.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(std::move(action));
}

void WinFirstChestView::Setup(float points, float maxPoints, float currentPoints) {
    auto leave = [this] {
        _analytics->SendEvent(Analytics::AmplitudeTutorialEvent::tutor_game_complete);
        _analytics->SendEvent(Analytics::AmplitudeTutorialEvent::tutor_game_result_complete);
        TransferToMainScene(MAIN);
    };
    Bind(back.Get(), leave);
    Bind(_okButton.Get(), leave);
    _analytics->SendEvent(Analytics::AmplitudeTutorialEvent::tutor_game_result_start);
    SetupBar(points, maxPoints, currentPoints);
    // The bar animates the values passed in, so emptying the stored points does not disturb it.
    _utility->ClearExactMoney(CounterType::POINTS);
}

void WinFirstChestView::BindLeaving() {
    Bind(back.Get(), [this] {
        SendClose(AmplitudePlacementProperty::back);
        TransferToMainScene(MAIN);
    });
    Bind(_okButton.Get(), [this] {
        SendClose(AmplitudePlacementProperty::home);
        TransferToMainScene(MAIN);
    });
}

void WinFirstChestView::Setup(float points, float maxPoints, float currentPoints, float money, bool payMoney) {
    // Set before WriteCounter, which prints it as the threshold.
    _pointsToUpgrade = static_cast<int>(maxPoints);
    BindLeaving();
    Bind(_battle.Get(), [this] {
        SendClose(AmplitudePlacementProperty::battle);
        BattleViewController::roundIndex() = 1;
        TransferToMainScene(BattleScene);
    });
    const float start = currentPoints - points;
    SetupBar(points, maxPoints, currentPoints);
    // The count waits for COUNT_DELAY, so its first value is written now: 80 points held after
    // winning 30 show as 50.
    WriteCounter(start);
    if (auto* counter = _counterText.Get()) counter->Owner().SetActive(true);

    const bool x2 = X2RewardInForce(*_dataService);
    if (auto* text = moneyText.Get()) text->SetText("+" + WholeText(money));
    // The page shows the plain amount and the bonus separately: for 50 during the x2 period, "+50"
    // and "x2 +50", with 100 credited.
    if (payMoney) CreditMoney(money, true);
    if (auto* bonus = x2BonusMoney.Get()) {
        bonus->Owner().SetActive(x2);
        // The prefix is saved once, before it is overwritten; reading it again on a second setup
        // would give "x2 +5050".
        if (!_x2BonusText) _x2BonusText = bonus->GetText();
        bonus->SetText(*_x2BonusText + WholeText(money));
    }
    CountPoints(
        start, currentPoints, COUNT_DELAY, [this](float i) { Setter(i); }, [this] { ActivateButtons(); });
}

void WinFirstChestView::Setter(float i) {
    WriteCounter(i);
    if (i < static_cast<float>(_pointsToUpgrade)) return;
    // AppendMoney adds, so the counter is emptied first and then receives only the surplus: an end
    // fraction of 1.25 with a threshold of 100 leaves 25 points.
    _utility->ClearExactMoney(CounterType::POINTS);
    _utility->AppendMoney(CounterType::POINTS, std::trunc(_pointsPercentEnd * static_cast<float>(_pointsToUpgrade) -
                                                          static_cast<float>(_pointsToUpgrade)));
    KillOwnTweens();
    // Only a MINI chest is granted here; for another type just the update signal goes out.
    if (_utility->GetNextChest() == Chests::ChestType::MINI) {
        auto chest = _nextChestImage;
        TakeChestAnimation(chest.Get(), true);
        GrantChest(Chests::ChestType::MINI);
        // The picture is destroyed when its flight ends, so a receiver must take what it needs
        // from it before then.
        _signalBus->Fire(Signals::ChestNotificationSignal{chest});
    }
    _signalBus->Fire(Signals::UpdateEndGameDialogSignal{});
}

// The unnamed third argument is ignored, because beginners' progress comes from
// WIN_COUNT_FOR_BEGINNER.
void WinFirstChestView::SetupForBeginners(float points, float maxPoints, float, const std::string& nextSprite,
                                          Chests::ChestType nextChest, bool payMoney) {
    if (auto* text = moneyText.Get()) text->SetText("+" + WholeText(BEGINNER_MONEY));
    if (payMoney) CreditMoney(BEGINNER_MONEY, false);
    if (auto* description = _description.Get()) description->Owner().SetActive(false);
    _nextChest = nextChest;
    if (auto* image = _nextChestImage.Get()) image->SetSprite(nextSprite);
    _pointsToUpgrade = static_cast<int>(maxPoints);
    BindLeaving();
    Bind(_battle.Get(), [this] {
        SendClose(AmplitudePlacementProperty::battle);
        SendStartBattle();
        BattleViewController::roundIndex() = 1;
        TransferToMainScene(BattleScene);
    });

    // Read before the stored count is raised, so the display starts from the old value: with 1
    // stored, 1 point and a threshold of 3, the counter runs from 1 to 2 while 2 is saved. A
    // result of 0 points leaves the stored count alone.
    const float count = static_cast<float>(_dataService->GetLong(WIN_COUNT_FOR_BEGINNER));
    if (points != 0) _dataService->SetLong(WIN_COUNT_FOR_BEGINNER, _dataService->GetLong(WIN_COUNT_FOR_BEGINNER) + 1);
    WriteCounter(count);
    if (auto* counter = _counterText.Get()) counter->Owner().SetActive(true);
    SetupBar(points, maxPoints, count + points);
    CountPoints(
        count, count + points, COUNT_DELAY, [this](float i) { SetterForBeginners(i); }, [this] { ActivateButtons(); });
}

void WinFirstChestView::SetterForBeginners(float i) {
    WriteCounter(i);
    if (i < static_cast<float>(_pointsToUpgrade)) return;
    _dataService->SetLong(WIN_COUNT_FOR_BEGINNER, 0);
    KillOwnTweens();
    auto chest = _nextChestImage;
    TakeChestAnimation(chest.Get(), true);
    // The count has just been killed, so the buttons are shown here and do not depend on its
    // completion callback.
    ActivateButtons();
    GrantChest(_nextChest);
    _signalBus->Fire(Signals::ChestNotificationSignal{chest});
}

void WinFirstChestView::ActivateButtons() {
    ShowButton(_okButton.Get());
    ShowButton(_battle.Get());
}

} // namespace App::Battle
