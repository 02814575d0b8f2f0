#include "services/zelto/ZeltoServicesController.h"

#include "sdk/gameservices/GameServices.h"

namespace Zelto::Imp {

ZeltoServicesController::ZeltoServicesController(sdk::GameServices& gameServices, std::function<void()> onLoginComplete)
    : _gameServices(gameServices), _onLoginComplete(std::move(onLoginComplete)) {
    // The handler holds nothing, so it may outlive this controller.
    _gameServices.AuthenticationStatusChanged().AddListener([](bool) {});
    _gameServices.Authenticate();
}

void ZeltoServicesController::Login() { _gameServices.Authenticate(); }

void ZeltoServicesController::Logout() { _gameServices.SignOut(); }

} // namespace Zelto::Imp
