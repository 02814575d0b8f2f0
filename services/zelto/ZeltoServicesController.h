#pragma once
#include <functional>

namespace Zelto::Imp {

// The game-services sign-in. Constructing it starts the sign-in; its result is not looked at, and
// the completion action is kept but never run.
class ZeltoServicesController {
public:
    explicit ZeltoServicesController(std::function<void()> onLoginComplete);

    void Login();
    void Logout();

private:
    std::function<void()> _onLoginComplete;
};

} // namespace Zelto::Imp
