#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DiContainer;
}

namespace CodeBase::Infrastructure::Installers {

// The project scope's installer: the signal bus and the signal records, the game's services as
// single instances, the persistent bootstrapper, the audio objects and the locale helper.
// Its templates are editor data (settings/ProjectInstaller.json).
struct ProjectInstaller {
    std::string mixerController;
    std::string musicPlayer;
    std::string soundPlayer;
    std::string bootstrapper;
    std::string localeHelper;

    void InstallBindings(engine::DiContainer& container) const;
};

void from_json(const nlohmann::json& json, ProjectInstaller& installer);

} // namespace CodeBase::Infrastructure::Installers
