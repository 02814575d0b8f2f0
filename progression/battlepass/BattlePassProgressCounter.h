#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassUtility.h"
#include "services/analytics/IAnalytics.h"

namespace App::Dialogs::BattlePass {

// The pass dialog's header: the current step (1-based), its won battles over those it needs and a
// filled bar. Setting it up is the moment a finished current step is marked complete
// ("battle-pass_step_end") and the pass moves on by one step, at most one per set-up. Past the
// track's last step the header shows the last step as complete.
class BattlePassProgressCounter : public engine::Component, public engine::Injectable<BattlePassProgressCounter> {
public:
    static constexpr const char* STEP_END_EVENT = "battle-pass_step_end";

    // Editor fields.
    engine::Ref<engine::Text> nextProgressLevel, currentAndNeedPoints;
    engine::Ref<engine::Image> progressBar; // filled

    void Construct(Analytics::IAnalytics& analytics) { _analytics = &analytics; }
    void Setup(BattlePassUtility& battlePassUtility, const BattlePassPrizeContainer& prizeContainer);

private:
    Analytics::IAnalytics* _analytics = nullptr;
    BattlePassUtility* _battlePassUtility = nullptr;
    const BattlePassPrizeContainer* _container = nullptr;
};

} // namespace App::Dialogs::BattlePass
