#pragma once
#include <string>

#include "core/IService.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace App::Battle {
class IBattleController;
class VorrelController;
} // namespace App::Battle

namespace CodeBase::Infrastructure {

// Makes the two fighters of a battle and destroys them on the next scene change.
class IGameFactory : public IService {
public:
    // Destroys both fighters when both still exist; otherwise nothing.
    virtual void Cleanup() = 0;
    // A fighter at the position: its controller, equip service, creature logic and a copy of its
    // bath. Complete when it returns; an error completes the task with that error. The battle
    // controller is not used.
    virtual engine::Task<App::Battle::VorrelController*> CreateVorrel(App::Battle::IBattleController* battleController,
                                                                      engine::Vector3 position, const std::string& name,
                                                                      bool isPlayer) = 0;
};

} // namespace CodeBase::Infrastructure
