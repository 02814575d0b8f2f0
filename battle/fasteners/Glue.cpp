/*
 * Both kinds of contact end in Touch, which looks for a mount hub above the touched object and
 * spends the glue on the first one found.
 */
#include "battle/fasteners/Glue.h"

#include "battle/BathFastenersHandler.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace App::Battle {

void Glue::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision.otherObject); }

void Glue::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.GetGameObject()); }

void Glue::Touch(engine::GameObject* other) {
    if (_used || !other) return;
    auto* hub = other->GetComponentInParent<BathFastenersHandler>();
    if (!hub) return;
    // Set before the hub is called, so a further contact of the same glue cannot block a second
    // mount.
    _used = true;
    hub->ActivateBlockFastenerBooster();
    engine::GameObject::Destroy(GetGameObject());
}

} // namespace App::Battle
