/*
 * Fills the pass widget once, when it starts. A current step whose battles are reached is marked
 * complete and the local index moves past it, so the labels and the bar describe the following
 * step. The notification is checked after that, so a step finished just now already counts for it.
 * An empty track leaves the widget as it was built.
 */
#include "progression/battlepass/BattlePassProgressOnMainScene.h"

#include <algorithm>
#include <string>

#include "core/Signals.h"
#include "core/TutorialStepType.h"
#include "engine/GameObject.h"
#include "progression/BattlePassUtility.h"
#include "progression/battlepass/BattlePassNotification.h"

namespace App::Dialogs::BattlePass {

using Tutorial::TutorialStepType;

void BattlePassProgressOnMainScene::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                              const BattlePassPrizeContainer& container, engine::SignalBus& signalBus,
                                              BattlePassUtility& battlePassUtility) {
    _dataService = &dataService;
    _container = &container;
    _signalBus = &signalBus;
    _battlePassUtility = &battlePassUtility;
}

void BattlePassProgressOnMainScene::Start() {
    const auto& steps = _container->GetPrizeItemList();
    if (steps.empty()) return;
    const int count = _container->Count();
    auto& pass = *_battlePassUtility;
    int i = static_cast<int>(pass.GetBattlePassCurrentStep());
    if (i < count && pass.GetBattlePassStepProgress(i) >= steps[i].needBattles) {
        // i is still the finished step, counted from 0: finishing index 2 opens the tutorial,
        // finishing index 1 does not.
        if (!_dataService->GetTutorialStepComplete(TutorialStepType::BOSS_OPEN) && i >= 2) {
            _signalBus->Fire(Signals::SetTutorialStepSignal{TutorialStepType::BOSS_OPEN});
            _signalBus->Fire<Signals::ShowTutorialSignal>();
        }
        pass.SetBattlePassStepComplete(i);
        // Only the local copy moves. If the new index were stored here, the dialog's header would
        // no longer find the finished step and would not send its step-end event.
        ++i;
    }

    // Past the last step the track is shown full.
    const bool trackDone = i >= count;
    const int64_t need = steps[trackDone ? count - 1 : i].needBattles;
    const int64_t won = trackDone ? need : pass.GetBattlePassStepProgress(i);
    if (auto* bar = progress.Get())
        bar->SetFillAmount(need > 0 ? static_cast<float>(won) / static_cast<float>(need) : 1.0f);
    if (auto* label = prev.Get()) label->SetText(std::to_string(trackDone ? count : i));
    if (auto* label = next.Get()) label->SetText(std::to_string(trackDone ? count : i + 1));
    if (auto* label = currentAndNeed.Get()) label->SetText(std::to_string(won) + "/" + std::to_string(need));
    if (auto* mark = _notification.Get()) mark->CheckNotify();

    if (auto* preview = bossPreview.Get()) {
        const bool bossStep = !trackDone && steps[i].isBoss;
        // The step before the one in progress. At i = 0 the clamp gives step 0 itself; at i =
        // count it gives the last step.
        const auto& behind = steps[std::clamp(i - 1, 0, count - 1)];
        const bool bossBehind = behind.isBoss && behind.bossBathType == _dataService->GetCurrentBoss();
        // Nothing here hides the preview, so it has to start out inactive.
        if (bossStep || bossBehind) preview->Owner().SetActive(true);
    }
}

} // namespace App::Dialogs::BattlePass
