/*
 * Entering clears the boss-fight flag and then calls SetLastSeesionTicks, both through pointers
 * that Construct sets, so Construct must run before Enter.
 */
#include "foundation/states/GameLoopState.h"

#include "foundation/IDataService.h"
#include "foundation/IGameInfoService.h"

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
