/*
 * Moves the pass on when the current step's battles are reached, then draws whichever step is
 * current afterwards. The advance comes first, so the labels and the bar describe the new step.
 * Construct has to run before Setup, which needs the analytics when a step ends.
 */
#include "progression/battlepass/BattlePassProgressCounter.h"

#include <string>

#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

void BattlePassProgressCounter::Setup(BattlePassUtility& battlePassUtility,
                                      const BattlePassPrizeContainer& prizeContainer) {
    _battlePassUtility = &battlePassUtility;
    _container = &prizeContainer;
    const auto& steps = prizeContainer.GetPrizeItemList();
    if (steps.empty()) return;
    int i = static_cast<int>(battlePassUtility.GetBattlePassCurrentStep());
    // The stored step equals the count once the last step is done, so the bound is checked before
    // it serves as an index.
    if (i < prizeContainer.Count() && battlePassUtility.GetBattlePassStepProgress(i) >= steps[i].needBattles) {
        battlePassUtility.SetBattlePassStepComplete(i);
        _analytics->SendEvent(STEP_END_EVENT, {{"type", steps[i].isBoss ? "boss" : "usual"}, {"lvl", i}});
        ++i;
        battlePassUtility.SetBattlePassCurrentStep(i);
    }

    // Past the last step the track is shown complete: its last step, full.
    const bool trackDone = i >= prizeContainer.Count();
    // With 10 steps, i = 10 shows index 9: the label reads "10" and the bar is full.
    const int shown = trackDone ? prizeContainer.Count() - 1 : i;
    const int64_t need = steps[shown].needBattles;
    const int64_t progress = trackDone ? need : battlePassUtility.GetBattlePassStepProgress(shown);
    if (auto* level = nextProgressLevel.Get()) level->SetText(std::to_string(shown + 1));
    if (auto* points = currentAndNeedPoints.Get())
        points->SetText(std::to_string(progress) + "/" + std::to_string(need));
    if (auto* bar = progressBar.Get())
        bar->SetFillAmount(need > 0 ? static_cast<float>(progress) / static_cast<float>(need) : 1.0f);
}

} // namespace App::Dialogs::BattlePass
