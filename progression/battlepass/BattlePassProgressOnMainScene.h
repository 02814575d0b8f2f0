#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

class BattlePassNotification;

// The pass widget of the garage. When the garage starts it marks a current step whose battles are
// reached as complete (and, from the third step on, opens the boss tutorial once), then shows the
// step completed and the step in progress (1-based), the latter's won battles and bar, checks the
// notification mark and shows the boss preview when a boss is near. It never moves the stored
// current step: the pass dialog's header does. Past the track's last step it shows the track full.
class BattlePassProgressOnMainScene : public engine::Component,
                                      public engine::Injectable<BattlePassProgressOnMainScene> {
public:
    // Editor fields.
    engine::Ref<BattlePassNotification> _notification;
    engine::Ref<engine::Image> progress; // filled
    engine::Ref<engine::Text> prev, next, currentAndNeed;
    engine::Ref<engine::Image> bossPreview;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, const BattlePassPrizeContainer& container,
                   engine::SignalBus& signalBus, BattlePassUtility& battlePassUtility);

protected:
    void Start() override;

private:
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    const BattlePassPrizeContainer* _container = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    BattlePassUtility* _battlePassUtility = nullptr;
};

} // namespace App::Dialogs::BattlePass
