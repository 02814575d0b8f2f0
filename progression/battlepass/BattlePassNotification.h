#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

// The blinking mark on the garage's pass button: it blinks while a completed step before the first
// incomplete one still has an unclaimed prize (boss steps never count), and checks again after
// every claim (BattlePassNotificationSignal). A blink running is killed before another is built.
class BattlePassNotification : public engine::Component, public engine::Injectable<BattlePassNotification> {
public:
    static constexpr float BLINK_HALF = 0.5f; // seconds to opaque, then as long to transparent

    // Editor fields.
    engine::Ref<engine::Image> notify;

    void Construct(const BattlePassPrizeContainer& container, engine::SignalBus& signalBus,
                   BattlePassUtility& battlePassUtility);

    void CheckNotify();
    void UpdateNotify();
    void ShowNotify();
    void HideNotify();
    bool IsPrizesClaimed(int index, const PrizeItems& prizeItems);
    bool Blinking() const { return _sequence && _sequence->IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    const BattlePassPrizeContainer* _container = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    BattlePassUtility* _battlePassUtility = nullptr;
    engine::SequencePtr _sequence;
};

} // namespace App::Dialogs::BattlePass
