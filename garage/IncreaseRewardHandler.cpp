/*
 * Sells a timed bonus for a watched video: a click asks the ads component to play one, the
 * callback stores an end time through the data service, and StartTimer turns that stored time into
 * the state of the button, icon and countdown. StartTimer runs on Start as well as after a reward,
 * so a period bought earlier resumes. Construct has to come before Start, which already reads the
 * data service.
 */
#include "garage/IncreaseRewardHandler.h"

#include "engine/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsHelper.h"
#include "ui/timers/CountdownTimer.h"

void IncreaseRewardHandler::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                      const App::SetupsScript::BattleSetup& battleSetup) {
    _dataService = &dataService;
    _battleSetup = &battleSetup;
}

void IncreaseRewardHandler::Start() {
    if (x2Reward) x2Reward->OnClick().AddListener([this] { Offer(); });
    StartTimer();
}

// The scene's ads component is looked up at each click: it lives on the bootstrapper, and a garage
// started without one (tests, a scene opened alone) simply offers nothing.
void IncreaseRewardHandler::Offer() {
    auto* ads = engine::GameObject::FindObjectOfType<App::Ads::AdsHelper>();
    if (!ads) return;
    ads->PlayVideo([this] { Reward(); }, App::Analytics::AmplitudePlacementProperty::battle);
}

void IncreaseRewardHandler::Reward() {
    // The 64-bit constant makes the product 64-bit: a duration of 30 adds 30 * 600,000,000 =
    // 18,000,000,000 ticks, too many for a 32-bit int.
    _dataService->SetX2Reward(engine::DateTime::UtcNow().Ticks() + _battleSetup->X2BonusDuration * TICKS_PER_MINUTE);
    StartTimer();
}

void IncreaseRewardHandler::StartTimer() {
    const int64_t end = _dataService->GetX2Reward();
    const int64_t now = engine::DateTime::UtcNow().Ticks();
    // An end equal to now, or a stored 0, gives a difference below 1 and shows idle without
    // starting the countdown.
    if (end - now < 1) return ResetX2RewardView(false);
    if (adReadyIcon) adReadyIcon->Owner().SetActive(false);
    ResetX2RewardView(true);
    timer->StartCountdown(now, end - now, false);
    timer->OnCountdownFinish().AddListener([this] { ResetX2RewardView(false); });
}

void IncreaseRewardHandler::ResetX2RewardView(bool active) {
    if (timer) timer->Owner().SetActive(active);
    if (x2Reward) x2Reward->SetInteractable(!active);
    if (x2Icon) x2Icon->SetSprite(active ? activeSprite : notActive);
    _dataService->SetX2RewardState(active);
}
