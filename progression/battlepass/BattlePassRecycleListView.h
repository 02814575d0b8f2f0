#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/lists/IListAdapter.h"
#include "ui/lists/RecycleListView.h"

namespace App::Dialogs::BattlePass {

// The pass dialog's list: one row per step of the track. Set up, it rebuilds its rows and, when the
// tutorial waits at BOSS_POINTER, moves it on to BOSS_BUTTON_POINTER and points at the first active
// boss cell (no pointer when no boss cell is shown).
class BattlePassRecycleListView : public engine::Component,
                                  public engine::Injectable<BattlePassRecycleListView>,
                                  public Library::Lists::IListAdapter {
public:
    // Editor fields.
    engine::Ref<Library::Lists::RecycleListView> recycleListView;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   const BattlePassPrizeContainer& prizeContainer);

    void Setup();
    int GetItemsCount() override { return prizeContainer ? prizeContainer->Count() : 0; }
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& itemObject) override;

private:
    const BattlePassPrizeContainer* prizeContainer = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Dialogs::BattlePass
