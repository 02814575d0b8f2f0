/*
 * Loads the complete set before binding its first record, so a load that throws leaves none of
 * them bound.
 */
#include "startup/installers/GameSettingsInstaller.h"

#include "engine/container/DiContainer.h"
#include "startup/GameSettings.h"

namespace CodeBase::Infrastructure::Installers {

void InstallGameSettings(engine::DiContainer& container) {
    auto settings = AssetManagement::GameSettings::Load();
    // The struct is a local, but its members refer to records that live as long as the engine, so
    // the bindings stay valid after this function returns.
    container.BindInstance(settings.bathSetup);
    container.BindInstance(settings.weaponSetup);
    container.BindInstance(settings.cardsBorderSetup);
    container.BindInstance(settings.characterSkinSetup);
    container.BindInstance(settings.chestSetup);
    container.BindInstance(settings.nameGenerator);
    container.BindInstance(settings.battleSetup);
    container.BindInstance(settings.mergeCostSetup);
    container.BindInstance(settings.taskSetup);
}

} // namespace CodeBase::Infrastructure::Installers
