/*
 * Supplies the mechanics the win pages share. SetupBar stores the start and end fractions and
 * moves the slider on its own, while CountPoints drives a separate number and reports it through
 * the page's callbacks. Both tweens carry the page as their target, which is what KillOwnTweens
 * selects by; the button fades and the chest's flight are not given that target. Construct must
 * run before money is credited or events are sent, as those pointers are used unchecked; only the
 * state machine may be null.
 */
#include "battle/result/ResultPage.h"

#include <cmath>

#include "battle/result/BattleEndView.h"
#include "core/CounterType.h"
#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ChestGrant.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

using CodeBase::Infrastructure::CounterType;

void ResultPage::Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                           CodeBase::Infrastructure::CounterUtility& counterUtility, Analytics::IAnalytics& analytics) {
    _gameStateMachine = gameStateMachine;
    _utility = &counterUtility;
    _analytics = &analytics;
}

bool ResultPage::X2RewardInForce(CodeBase::Infrastructure::IDataService& dataService) {
    return dataService.GetX2RewardState() && dataService.GetX2Reward() > engine::DateTime::UtcNow().Ticks();
}

// 12.9 gives "12" and -0.5 gives "0".
std::string ResultPage::WholeText(float value) { return std::to_string(static_cast<int64_t>(std::trunc(value))); }

std::string ResultPage::CounterText(float collected, int threshold) {
    return "<color=#C7A72C>" + WholeText(collected) + "</color>/" + std::to_string(threshold);
}

void ResultPage::SetupBar(float points, float maxPoints, float currentPoints) {
    // With 30 points won, 80 now held and a maximum of 100, the bar runs from 0.5 to 0.8. The
    // fractions are not clamped: 125 of 100 is kept as 1.25. They are stored before the check for
    // a bar, so they are valid without one.
    const float start = currentPoints - points;
    _pointsPercentStart = Ratio(start, maxPoints);
    _pointsPercentEnd = Ratio(currentPoints, maxPoints);
    auto* bar = _pointsBar.Get();
    if (!bar) return;
    bar->SetValue(_pointsPercentStart);
    // Both lambdas hold their own copy of the reference and test it at each call: a missing slider
    // reads as 0 and is not written.
    engine::TweenValue<float>([bar = _pointsBar] { return bar ? bar->Value() : 0.0f; },
                              [bar = _pointsBar](float value) {
                                  if (bar) bar->SetValue(value);
                              },
                              _pointsPercentEnd, BAR_DURATION)
        ->SetTarget(*this);
}

void ResultPage::WriteCounter(float collected) {
    if (auto* text = _counterText.Get()) text->SetText(CounterText(collected, _pointsToUpgrade));
}

void ResultPage::CountPoints(float from, float to, float delay, std::function<void(float)> step,
                             std::function<void()> done) {
    // The tween runs on after this function returns, so the number lives on the heap, shared by
    // the getter, the setter and the update callback.
    auto value = std::make_shared<float>(from);
    auto tween =
        engine::TweenValue<float>([value] { return *value; }, [value](float v) { *value = v; }, to, BAR_DURATION);
    tween->SetDelay(delay).SetTarget(*this);
    tween->OnUpdate([value, step = std::move(step)] { step(*value); }).OnComplete(std::move(done));
}

void ResultPage::KillOwnTweens() { engine::KillTweens(this); }

void ResultPage::ShowButton(engine::Button* button) {
    if (!button) return;
    button->Owner().SetActive(true);
    if (auto* image = button->GetComponent<engine::Image>()) engine::TweenAlpha(*image, 1, BUTTON_FADE);
}

void ResultPage::TakeChestAnimation(engine::Image* chest, bool placeAtOrigin) {
    if (!chest) return;
    auto& object = chest->Owner();
    // The picture is moved under the screen before its transform is read; without a BattleEndView
    // above the page it stays where it is.
    if (auto* screen = Owner().GetComponentInParent<BattleEndView>()) object.SetParent(&screen->Owner());
    auto& transform = object.GetTransform();
    if (placeAtOrigin) transform.SetPosition({0, 0, 0});
    // Without a finish icon the target is the picture's own position, so it shrinks on the spot.
    const engine::Vector3 finish = _finishIcon ? _finishIcon->Owner().GetTransform().Position() : transform.Position();
    auto sequence = engine::MakeSequence();
    sequence->Append(engine::TweenScale(transform, transform.LocalScale() * 3.0f, 0.5f));
    // Join runs the shrinking alongside the move, so the flight lasts 0.5 s of growing to three
    // times the size plus 1 s of both: 1.5 s in all.
    sequence->Append(engine::TweenPosition(transform, finish, 1));
    sequence->Join(engine::TweenScale(transform, 0.0f, 1));
    sequence->OnComplete([chest = engine::Ref<engine::GameObject>(&object)] {
        if (chest) engine::GameObject::Destroy(chest.Get());
    });
}

void ResultPage::GrantChest(Chests::ChestType type) { Chests::GrantChests(*_dataService, type, 1); }

void ResultPage::SendClose(Analytics::AmplitudePlacementProperty source) {
    _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_close,
                          {{engine::EnumName(Analytics::AmplitudePlacement::source), source}});
}

void ResultPage::SendStartBattle() {
    _analytics->SendStartBattleEvent(Analytics::AmplitudeEvent::game_start,
                                     Analytics::AmplitudePlacementProperty::result_screen,
                                     *_dataService->GetBathData());
}

void ResultPage::EnterScene(const std::string& sceneName) {
    if (_gameStateMachine)
        _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(sceneName);
}

void ResultPage::TransferToScene(const std::string& sceneName) {
    if (auto* parent = _parentDialog.Get()) parent->Owner().SetActive(false);
    EnterScene(sceneName);
}

void ResultPage::CreditMoney(float money, bool doubled) {
    // The x2 period is checked at the moment of payment: 50 adds 100 while it is in force, and 50
    // once it has ended or when `doubled` is false.
    _utility->AppendMoney(CounterType::DEFAULT_MONEY,
                          money * (doubled && X2RewardInForce(*_dataService) ? 2.0f : 1.0f));
}

} // namespace App::Battle
