#pragma once
#include <string>

#include "engine/assets/FieldTable.h"

namespace engine {
class DiContainer;
}

namespace CodeBase::Infrastructure::Installers {

// The project scope's installer: the signal bus and the signal records, the game's services as
// single instances, the persistent bootstrapper, the audio objects and the locale helper.
// Its templates are editor data (settings/ProjectInstaller.json).
struct ProjectInstaller {
    static constexpr const char* NAME = "ProjectInstaller"; // settings/ProjectInstaller.json

    std::string mixerController;
    std::string musicPlayer;
    std::string soundPlayer;
    std::string bootstrapper;
    std::string localeHelper;

    void InstallBindings(engine::DiContainer& container) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("mixerController", &ProjectInstaller::mixerController),
                                  engine::Field("musicPlayer", &ProjectInstaller::musicPlayer),
                                  engine::Field("soundPlayer", &ProjectInstaller::soundPlayer),
                                  engine::Field("bootstrapper", &ProjectInstaller::bootstrapper),
                                  engine::Field("localeHelper", &ProjectInstaller::localeHelper));
    }
};

} // namespace CodeBase::Infrastructure::Installers
