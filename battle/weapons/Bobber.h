#pragma once
#include <vector>

#include "battle/equipment/EquipmentBase.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpringJoint2D;
} // namespace engine

namespace App::Battle {

// The ripple of a float on the water: entering the water surface plays it, staying in any trigger makes it
// loop, leaving stops the looping. Shared by the bobber and its float.
class FloatRipple {
public:
    void Enter(const engine::Collider2D& other);
    void Stay();
    void Exit();
    engine::ParticleSystem* ripple = nullptr;
    bool isInTriggerContact = false;
};

// The bobber, a defence item: a float on a rope from the bath. When its scene starts the float (with its own
// physics root) moves on its own in the world, held to the bath by a spring joint; every frame the rope line
// runs from the anchor through the segments to the joint's anchor on the float. The float goes with the item.
class Bobber final : public EquipmentBase,
                     public engine::ITriggerEnter2DHandler,
                     public engine::ITriggerStay2DHandler,
                     public engine::ITriggerExit2DHandler {
public:
    // Template data.
    std::vector<engine::GameObject*> ropeSegments;
    engine::LineRenderer* lineRenderer = nullptr;
    engine::GameObject* anchor = nullptr;         // the rope's fixed end
    engine::GameObject* bobber = nullptr;         // the float
    engine::Ref<engine::GameObject> bobberParent; // the float's own physics root
    engine::Ref<engine::SpringJoint2D> _connectedObjectJoint;
    FloatRipple ripple;

    void OnTriggerEnter2D(engine::Collider2D& other) override { ripple.Enter(other); }
    void OnTriggerStay2D(engine::Collider2D&) override { ripple.Stay(); }
    void OnTriggerExit2D(engine::Collider2D&) override { ripple.Exit(); }

protected:
    // The float's root leaves the item; a spring without a connected body is tied to the bath's body at the
    // anchor.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// On the float: the ripple follows it every frame, and its trigger contacts drive the ripple.
class BobberEffect final : public engine::Component,
                           public engine::ITriggerEnter2DHandler,
                           public engine::ITriggerStay2DHandler,
                           public engine::ITriggerExit2DHandler {
public:
    FloatRipple ripple; // template data: the ripple

    void OnTriggerEnter2D(engine::Collider2D& other) override { ripple.Enter(other); }
    void OnTriggerStay2D(engine::Collider2D&) override { ripple.Stay(); }
    void OnTriggerExit2D(engine::Collider2D&) override { ripple.Exit(); }

protected:
    void Update() override;
};

// On the float's body: its mass in the garage's showcase and in battle.
class BobberMassChanger final : public engine::Component {
public:
    float massOnMainScene = 1, massOnBattleScene = 1; // template data

protected:
    void Awake() override;
};

} // namespace App::Battle
