#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

BattlePassUtility::BattlePassUtility(CodeBase::Infrastructure::IDataService& dataService,
                                     CodeBase::Infrastructure::CounterUtility& counterUtility,
                                     engine::SignalBus& signalBus) {
    Construct(dataService, counterUtility, signalBus);
}

void BattlePassUtility::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                  CodeBase::Infrastructure::CounterUtility& counterUtility,
                                  engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _counterUtility = &counterUtility;
    _signalBus = &signalBus;
}

} // namespace App::Dialogs::BattlePass
