#pragma once
#include <string>

namespace CodeBase::Infrastructure {

// The one road between scenes ("Main", "BattleScene") for the subsystems: the game state machine's
// level loading behind the curtain, reached through the container.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    virtual void LoadLevel(const std::string& sceneName) = 0;
};

} // namespace CodeBase::Infrastructure
