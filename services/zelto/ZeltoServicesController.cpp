#include "services/zelto/ZeltoServicesController.h"

#include "sdk/gameservices/GameServices.h"

namespace Zelto::Imp {

ZeltoServicesController::ZeltoServicesController(std::function<void()> onLoginComplete)
    : _onLoginComplete(std::move(onLoginComplete)) {
    // The handler holds nothing, so it may outlive this controller.
    sdk::GameServices::Get().AuthenticationStatusChanged().AddListener([](bool) {});
    sdk::GameServices::Get().Authenticate();
}

void ZeltoServicesController::Login() { sdk::GameServices::Get().Authenticate(); }

void ZeltoServicesController::Logout() { sdk::GameServices::Get().SignOut(); }

} // namespace Zelto::Imp
