#pragma once
#include "engine/Component.h"
#include "engine/physics/Collision2D.h"

namespace App::Battle {

// The glue the player's creature throws with the block-fastener booster: its first contact with a bath
// (a collider with a mount hub above it) blocks one of that bath's attack mounts, and the glue is gone.
// Contacts with anything else are ignored.
class Glue : public engine::Component, public engine::ICollisionEnter2DHandler, public engine::ITriggerEnter2DHandler {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Touch(engine::GameObject* other);
    bool _used = false;
};

} // namespace App::Battle
