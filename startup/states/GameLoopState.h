#pragma once
#include "foundation/states/IState.h"

namespace CodeBase::Infrastructure {
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure

namespace CodeBase::Infrastructure::States {

// The garage's state: active for the whole life of the "Main" scene. The curtain is hidden by the
// scene's entrance, not here.
class GameLoopState : public IState {
public:
    void Construct(IGameInfoService& gameInfoService, IDataService& dataService);
    void Enter() override;
    void Exit() override {}

private:
    IGameInfoService* _gameInfoService = nullptr;
    IDataService* _dataService = nullptr;
};

} // namespace CodeBase::Infrastructure::States
