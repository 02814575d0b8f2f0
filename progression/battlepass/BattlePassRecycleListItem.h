#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/ui/Image.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

class BattlePassBossPrizeView;
class BattlePassPointHandler;
class BattlePassPrizeView;
class BattlePassProgressBar;

// One step of the pass's list: the boss cell of a boss step, or its free and premium prize cells;
// the numbered badge and the bar to its neighbours. A step whose battles are reached is marked
// complete here, and only a complete step shows its background.
class BattlePassRecycleListItem : public engine::Component, public engine::Injectable<BattlePassRecycleListItem> {
public:
    // Editor fields.
    engine::Ref<BattlePassBossPrizeView> bossPrizeView;
    engine::Ref<BattlePassPrizeView> defaultPrizeView, vipPrizeView;
    engine::Ref<BattlePassPointHandler> pointHandler;
    engine::Ref<BattlePassProgressBar> progressBar;
    engine::Ref<engine::Image> _background;

    void Construct(const BattlePassPrizeContainer& container, BattlePassUtility& battlePassUtility);

    void Setup(const PrizeItems& prizeItem, int prizeIndex);
    int PrizeIndex() const { return _prizeIndex; }

private:
    const BattlePassPrizeContainer* _container = nullptr;
    BattlePassUtility* _battlePassUtility = nullptr;
    int _prizeIndex = 0;
};

} // namespace App::Dialogs::BattlePass
