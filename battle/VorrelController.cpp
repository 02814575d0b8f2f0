#include "battle/VorrelController.h"

namespace App::Battle {

void VorrelController::SetupVorrel(CodeBase::Infrastructure::IDataService& dataService,
                                   CodeBase::Infrastructure::CounterUtility& counterUtility,
                                   std::shared_ptr<Vorrel> vorrel,
                                   CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _vorrel = std::move(vorrel);
    _dataService = &dataService;
    _counterUtility = &counterUtility;
    _gameInfoService = &gameInfoService;
}

} // namespace App::Battle
