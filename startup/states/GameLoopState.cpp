/*
 * Entering the garage clears the boss-fight flag and then has the data service set its session
 * ticks. Construct must have run first, since both pointers start null.
 */
#include "startup/states/GameLoopState.h"

#include "core/IDataService.h"
#include "core/IGameInfoService.h"

namespace CodeBase::Infrastructure::States {

void GameLoopState::Construct(IGameInfoService& gameInfoService, IDataService& dataService) {
    _gameInfoService = &gameInfoService;
    _dataService = &dataService;
}

void GameLoopState::Enter() {
    _gameInfoService->SetIsBossFight(false);
    _dataService->SetLastSeesionTicks();
}

} // namespace CodeBase::Infrastructure::States
