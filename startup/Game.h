#pragma once

namespace CodeBase::Infrastructure {

// Starts the game on the current engine as a phone would start it: registers the game's templates
// and scenes, installs the project scope (the game-wide settings, then the project installer, which
// makes the persistent bootstrapper) and loads the first scene, whose start enters start-up.
void StartGame();

} // namespace CodeBase::Infrastructure
