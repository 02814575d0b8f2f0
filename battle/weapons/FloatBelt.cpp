/*
 * Finds the bath hub for the current scene and hangs the belt on its belt mount; with no hub or no
 * mount the belt stays where it was made.
 */
#include "battle/weapons/FloatBelt.h"

#include "battle/BathFastenersHandler.h"
#include "battle/VorrelController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace App::Battle {

void FloatBelt::Start() {
    BathFastenersHandler* hub = nullptr;
    if (engine::SceneManager::Get().ActiveScene().Name() == "Main")
        hub = Owner().GetComponentInParent<BathFastenersHandler>();
    else if (auto* fighter = _controller ? _controller : Owner().GetComponentInParent<VorrelController>())
        hub = fighter->GetVorrelInfo().BathFastenersHandler.Get();
    auto* mount = hub ? hub->GetParentForBelt() : nullptr;
    if (!mount) return;
    // The parent changes first, so the position and scale below are measured in the mount's space.
    Owner().SetParent(mount, false);
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale(engine::Vector3::One() * SCALE);
}

} // namespace App::Battle
