#pragma once
#include "core/IDataService.h"
#include "core/IService.h"

namespace Zelto::Base {

// The publisher SDK as start-up sees it.
class IZeltoService : public CodeBase::Infrastructure::IService {
public:
    // Starts the SDK, gives it the player's lasting user id and starts the game-services sign-in.
    // Called once per run, by start-up.
    virtual void Initialize(CodeBase::Infrastructure::IDataService& dataService) = 0;
};

} // namespace Zelto::Base
