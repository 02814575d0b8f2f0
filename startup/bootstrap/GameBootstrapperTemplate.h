#pragma once

namespace CodeBase::Infrastructure {

// The bootstrapper's template "GameBootstrapper": the local data store (SqlManager and
// VorrDataHelper), the tutorial controller, the ads component and the bootstrapper on one object,
// and a canvas above the curtain holding the consent dialog's parent rectangle. Its editor fields
// come from templates/GameBootstrapper.json. Registered once per engine.
inline constexpr const char* GAME_BOOTSTRAPPER_TEMPLATE = "GameBootstrapper";

void RegisterGameBootstrapperTemplate();

} // namespace CodeBase::Infrastructure
