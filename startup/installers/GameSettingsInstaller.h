#pragma once

namespace engine {
class DiContainer;
}

namespace CodeBase::Infrastructure::Installers {

// Binds the nine game-wide settings records in the project scope. Runs before the project
// installer: the game factory is injected during that installation and needs them.
// A missing or malformed settings file stops here with an error naming the file and member.
void InstallGameSettings(engine::DiContainer& container);

} // namespace CodeBase::Infrastructure::Installers
