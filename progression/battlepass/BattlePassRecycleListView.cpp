/*
 * Feeds the steps to a recycled list and carries the boss tutorial on from there. Setup installs
 * this object as the list's adapter and has the list refresh; SetupView then fills a row object
 * for a given position. The tutorial part comes last because it needs the rows to be there.
 */
#include "progression/battlepass/BattlePassRecycleListView.h"

#include "core/Signals.h"
#include "core/TutorialStepType.h"
#include "engine/GameObject.h"
#include "progression/battlepass/BattlePassBossPrizeView.h"
#include "progression/battlepass/BattlePassRecycleListItem.h"

namespace App::Dialogs::BattlePass {

using Tutorial::TutorialStepType;

void BattlePassRecycleListView::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                          engine::SignalBus& signalBus, const BattlePassPrizeContainer& container) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    prizeContainer = &container;
}

void BattlePassRecycleListView::Setup() {
    auto* list = recycleListView.Get();
    if (!list) return;
    list->SetAdapter(this);
    list->OnItemsChanged();
    // The row template gives each row a boss cell, switched off for ordinary steps, so the search
    // has to pass over inactive ones.
    BattlePassBossPrizeView* boss = nullptr;
    for (auto* cell : list->Owner().GetComponentsInChildren<BattlePassBossPrizeView>())
        if (cell->Owner().ActiveInHierarchy()) {
            boss = cell;
            break;
        }
    if (_dataService->GetTutorialCurrentStep() != TutorialStepType::BOSS_POINTER) return;
    _signalBus->Fire(Signals::SetTutorialStepSignal{TutorialStepType::BOSS_BUTTON_POINTER});
    if (boss)
        _signalBus->Fire(
            Signals::TutorialPointerSignal{&boss->Owner(), nullptr, false, SetupsScript::WeaponType::NONE});
}

void BattlePassRecycleListView::SetupView(int position, int, engine::GameObject& itemObject) {
    auto* row = itemObject.GetComponent<BattlePassRecycleListItem>();
    if (!row) return;
    itemObject.GetTransform().SetLocalScale({1, 1, 1});
    // The list position is used directly as the step index, which GetItemsCount keeps within the
    // track.
    row->Setup(prizeContainer->GetPrizeItemList().at(position), position);
}

} // namespace App::Dialogs::BattlePass
