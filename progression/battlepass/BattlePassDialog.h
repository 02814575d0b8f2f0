#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "engine/Object.h"
#include "progression/BattlePassUtility.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace App::Dialogs::BattlePass {

class BattlePassProgressCounter;
class BattlePassRecycleListView;

// The battle pass's track in the garage: the header (which moves a finished current step on, once per
// opening, when the dialog starts: its parts are injected after the dialog) and the recycled list of steps with their
// prizes, boss cells, badges and bars. Each opening is a new dialog. Shown, it sends "ui_battle-pass_show".
class BattlePassDialog : public engine::DerivedInjectable<BattlePassDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* TEMPLATE = "BattlePassDialog";
    static constexpr const char* SHOW_EVENT = "ui_battle-pass_show";

    // Editor fields.
    engine::Ref<BattlePassRecycleListView> _recycleListView;
    engine::Ref<BattlePassProgressCounter> _progressCounter;

    void Construct(Analytics::IAnalytics& analytics, const BattlePassPrizeContainer& prizeContainer,
                   BattlePassUtility& passUtility);

protected:
    void Start() override;

private:
    Analytics::IAnalytics* _analytics = nullptr;
    BattlePassUtility* _battlePassUtility = nullptr;
    const BattlePassPrizeContainer* _prizeContainer = nullptr;
};

} // namespace App::Dialogs::BattlePass
