#pragma once
#include <functional>

namespace sdk {
class GameServices;
}

namespace Zelto::Imp {

// The game-services sign-in. Constructing it starts the sign-in; its result is not looked at, and
// the completion action is kept but never run.
class ZeltoServicesController {
public:
    ZeltoServicesController(sdk::GameServices& gameServices, std::function<void()> onLoginComplete);

    void Login();
    void Logout();

private:
    sdk::GameServices& _gameServices;
    std::function<void()> _onLoginComplete;
};

} // namespace Zelto::Imp
