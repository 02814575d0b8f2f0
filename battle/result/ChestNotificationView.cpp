/*
 * Shows the notification of a taken chest with a punch animation and closes it on OK. The image is
 * set first, then activation starts the animation and hooks up the button. Closing plays the punch
 * again, deactivates the object and, at exactly two battle wins, loads the main level.
 */
#include "battle/result/ChestNotificationView.h"

#include "core/CounterType.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"

namespace App::Battle {

using CodeBase::Infrastructure::CounterType;

void ChestNotificationView::Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine) {
    _gameStateMachine = gameStateMachine;
}

// Built on first use, because it needs the data service and the signal bus to be set by then.
CodeBase::Infrastructure::CounterUtility& ChestNotificationView::Utility() {
    if (!_utility) _utility.emplace(*_dataService, *_signalBus);
    return *_utility;
}

bool ChestNotificationView::AtChestTutorial() { return Utility().GetMoney(CounterType::BATTLES_WIN) == 2; }

void ChestNotificationView::SetChestImage(const std::string& sprite) {
    Utility();
    if (auto* image = chestImage.Get()) image->SetSprite(sprite);
}

void ChestNotificationView::OnEnable() {
    _hiding = false;
    ShowAnimation();
    if (auto* ok = okButton.Get()) _ok = ok->OnClick().AddListener([this] { HideNotification(); });
    // At the chest tutorial the close button is hidden, which leaves OK as the way on.
    if (auto* close = _closeButton.Get(); close && AtChestTutorial()) close->Owner().SetActive(false);
}

void ChestNotificationView::OnDisable() {
    if (auto* ok = okButton.Get(); ok && _ok >= 0) ok->OnClick().RemoveListener(_ok);
    _ok = -1;
}

void ChestNotificationView::ShowAnimation() {
    engine::TweenPunchScale(Owner().GetTransform(), engine::Vector3::One() * PUNCH, PUNCH_SECONDS, 0, 0);
}

void ChestNotificationView::HideNotification() {
    // Further presses during the closing animation are ignored; OnEnable clears the flag.
    if (_hiding) return;
    _hiding = true;
    _signalBus->Fire(Signals::HideX2RewardSignal{});
    engine::TweenPunchScale(Owner().GetTransform(), engine::Vector3::One() * PUNCH, PUNCH_SECONDS, 0, 0)
        ->OnComplete([self = engine::Ref<ChestNotificationView>(this)] {
            // The view may be destroyed before the tween completes, so the reference is tested
            // first.
            if (!self) return;
            self->Owner().SetActive(false);
            if (self->AtChestTutorial() && self->_gameStateMachine)
                self->_gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>("Main");
        });
}

} // namespace App::Battle
