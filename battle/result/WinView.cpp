/*
 * Fills the result page and runs its points count, then reacts to the player's choice. Setup
 * writes the pictures, bar and money and hands CountPoints two callbacks: Setter for the running
 * value and ActivateButtons for the end. When the value reaches the threshold, Setter stops the
 * count and either carries the surplus over or grants the GIGA chest. The button handlers are
 * attached in OnEnable and detached in OnDisable through stored handles.
 */
#include "battle/result/WinView.h"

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
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

using Analytics::AmplitudePlacementProperty;
using Chests::ChestType;
using CodeBase::Infrastructure::CounterType;

namespace {

// A missing button yields -1, the value Unlisten reads as nothing to remove, so the editor fields
// may stay empty.
int Listen(engine::Button* button, std::function<void()> action) {
    return button ? button->OnClick().AddListener(std::move(action)) : -1;
}
void Unlisten(engine::Button* button, int& handle) {
    if (button && handle >= 0) button->OnClick().RemoveListener(handle);
    // Resetting the handle makes a repeated call harmless: it finds -1 and removes nothing.
    handle = -1;
}
} // namespace

void WinView::OnEnable() {
    _take = Listen(_takeButton.Get(), [this] { TakeChest(); });
    _battle = Listen(_battleButton.Get(), [this] { StartBattle(); });
    _ok = Listen(_okButton.Get(), [this] { GoToMainScene(); });
    _back = Listen(back.Get(), [this] { Back(); });
}

void WinView::OnDisable() {
    Unlisten(_takeButton.Get(), _take);
    Unlisten(_battleButton.Get(), _battle);
    Unlisten(_okButton.Get(), _ok);
    Unlisten(back.Get(), _back);
}

void WinView::Setup(float points, float maxPoints, float currentPoints, const std::string& prevSprite,
                    const std::string& nextSprite, float money, bool payMoney) {
    const bool x2 = X2RewardInForce(*_dataService);
    _pointsToUpgrade = static_cast<int>(maxPoints);
    if (auto* image = _nextChestImage.Get()) image->SetSprite(nextSprite);
    if (auto* image = _prevChestImage.Get()) image->SetSprite(prevSprite);
    if (auto* image = _buttonIcon.Get()) image->SetSprite(prevSprite);
    SetupBar(points, maxPoints, currentPoints);
    // With payMoney false the amounts are still written below; only the credit is skipped.
    if (payMoney) CreditMoney(money, true);
    if (auto* bonus = moneyBonusX2.Get()) {
        bonus->Owner().SetActive(x2);
        bonus->SetText("+" + WholeText(money));
    }
    // The count begins at the total held before this battle: with 120 current points of which 30
    // are new, it runs from 90 to 120.
    const float start = currentPoints - points;
    WriteCounter(start);
    if (auto* text = moneyText.Get()) text->SetText("+" + WholeText(money));
    if (auto* counter = _counterText.Get()) counter->Owner().SetActive(true);
    CountPoints(
        start, currentPoints, COUNT_DELAY, [this](float i) { Setter(i); }, [this] { ActivateButtons(); });
}

void WinView::Setter(float i) {
    WriteCounter(i);
    if (i < static_cast<float>(_pointsToUpgrade)) return;
    if (_utility->GetNextChest() != ChestType::GIGA) {
        // The counter is cleared first so that it ends up holding just the surplus. With a
        // threshold of 100 and an end fraction of 1.25, trunc(125 - 100) leaves 25 points.
        _utility->ClearExactMoney(CounterType::POINTS);
        _utility->AppendMoney(CounterType::POINTS, std::trunc(_pointsPercentEnd * static_cast<float>(_pointsToUpgrade) -
                                                              static_cast<float>(_pointsToUpgrade)));
        // The count must stop before the signal goes out: a further step would pass the threshold
        // again and repeat the carry-over, and a tween started by a handler of the signal must not
        // be killed here.
        KillOwnTweens();
        _signalBus->Fire(Signals::UpdateEndGameDialogSignal{});
        return;
    }
    // Stopping the count first keeps a later step from granting the GIGA chest a second time.
    KillOwnTweens();
    auto chest = _nextChestImage;
    TakeChestAnimation(chest.Get(), false);
    _utility->ClearExactMoney(CounterType::POINTS);
    GrantChest(ChestType::GIGA);
    _utility->ResetChest();
    _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_collect,
                          {{engine::EnumName(Analytics::AmplitudePlacement::type), ChestType::GIGA}});
    _signalBus->Fire(Signals::ResetChestProgressSignal{});
    _signalBus->Fire(Signals::ChestNotificationSignal{chest});
}

void WinView::ActivateButtons() {
    const auto next = _utility->GetNextChest();
    const bool take = next == ChestType::MEGA || next == ChestType::GIGA;
    // Take and ok exclude each other: the one not wanted is hidden before the other is shown.
    if (auto* button = (take ? _okButton : _takeButton).Get()) button->Owner().SetActive(false);
    ShowButton((take ? _takeButton : _okButton).Get());
    ShowButton(_battleButton.Get());
}

void WinView::TakeChest() {
    auto chest = _prevChestImage;
    TakeChestAnimation(chest.Get(), false);
    _utility->ClearExactMoney(CounterType::POINTS);
    // The previous chest is read before ResetChest changes the cycle, and the same value serves
    // both the grant and the analytics event.
    const auto previous = _utility->GetPrevChest();
    GrantChest(previous);
    _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_collect,
                          {{engine::EnumName(Analytics::AmplitudePlacement::type), previous}});
    _utility->ResetChest();
    _signalBus->Fire(Signals::ResetChestProgressSignal{});
    _signalBus->Fire(Signals::ChestNotificationSignal{chest});
}

void WinView::GoToMainScene() {
    SendClose(AmplitudePlacementProperty::home);
    TransferToScene(MAIN);
}

void WinView::StartBattle() {
    SendClose(AmplitudePlacementProperty::battle);
    SendStartBattle();
    if (auto* parent = _parentDialog.Get()) parent->Owner().SetActive(false);
    // The round index is static state that outlives this page, so it is set back to 1 before the
    // battle scene is entered.
    BattleViewController::roundIndex() = 1;
    EnterScene(BattleScene);
}

// Unlike GoToMainScene, this reports the back placement and enters MAIN through EnterScene.
void WinView::Back() {
    SendClose(AmplitudePlacementProperty::back);
    EnterScene(MAIN);
}

} // namespace App::Battle
