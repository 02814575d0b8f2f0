#pragma once
#include <string>

namespace CodeBase::Infrastructure {

// The one road to another scene ("Main", "BattleScene") that the game's flows take: the game state
// machine's LoadLevelState (the curtain in, the fighters cleaned up, the scene loaded). Bound in the
// project scope by the start-up, so that the subsystems need not know the state machine above them.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    virtual void LoadLevel(const std::string& sceneName) = 0;
};

} // namespace CodeBase::Infrastructure
