/*
 * Lets a float ride loose in the world on a spring tied to the bath, redraws the rope to it every
 * frame and drives its ripple. Start ties the spring and frees the float's root, after which the
 * item no longer owns it through the hierarchy and OnDestroy has to end it explicitly. The trigger
 * handlers of the item and of the float each drive their own FloatRipple, whose flag remembers
 * that looping is on.
 */
#include "battle/weapons/Bobber.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"

namespace App::Battle {

void FloatRipple::Enter(const engine::Collider2D& other) {
    if (ripple && other.GetGameObject() && other.Owner().Tag() == "WaterSurface") ripple->Play();
}

// Stay is reported repeatedly during a contact; the flag lets only the first report start the
// loop, so the effect is not replayed each time.
void FloatRipple::Stay() {
    if (isInTriggerContact) return;
    if (ripple) {
        ripple->loop = true;
        ripple->Play();
    }
    isInTriggerContact = true;
}

void FloatRipple::Exit() {
    if (!isInTriggerContact) return;
    if (ripple) {
        ripple->loop = false;
        ripple->Play();
    }
    isInTriggerContact = false;
}

void Bobber::Start() {
    if (!_connectedObjectJoint && bobber) _connectedObjectJoint = bobber->GetComponent<engine::SpringJoint2D>();
    if (_connectedObjectJoint && !_connectedObjectJoint->ConnectedBody() && anchor)
        if (auto* bath = Owner().GetComponentInParent<engine::Rigidbody2D>()) {
            // The connected anchor is given in the bath body's local space. With an unrotated,
            // unscaled bath at x = 3 and the anchor at x = 5, it becomes x = 2.
            const auto at = bath->GetTransform().InverseTransformPoint(anchor->GetTransform().Position());
            _connectedObjectJoint->SetConnectedAnchor(at.XY());
            _connectedObjectJoint->SetConnectedBody(bath);
        }
    if (auto* root = bobberParent.Get()) root->SetParent(nullptr);
}

void Bobber::OnDestroy() {
    if (auto* root = bobberParent.Get()) engine::GameObject::Destroy(root);
}

void Bobber::Update() {
    if (!_connectedObjectJoint && bobber) _connectedObjectJoint = bobber->GetComponent<engine::SpringJoint2D>();
    if (!lineRenderer) return;
    const int count = static_cast<int>(ropeSegments.size());
    // Two more points than segments: with 3 segments there are 5, the anchor at 0, the segments at
    // 1 to 3 and the joint's end at 4.
    lineRenderer->SetPositionCount(count + 2);
    if (anchor) lineRenderer->SetPosition(0, anchor->GetTransform().Position());
    for (int i = 0; i < count; ++i) lineRenderer->SetPosition(i + 1, ropeSegments[i]->GetTransform().Position());
    if (auto* joint = _connectedObjectJoint.Get()) {
        const auto end = joint->AnchorWorld();
        lineRenderer->SetPosition(count + 1, {end.x, end.y, 0});
    }
}

void BobberEffect::Update() {
    if (ripple.ripple) ripple.ripple->GetTransform().SetPosition(GetTransform().Position());
}

void BobberMassChanger::Awake() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // The scene is looked at once, in Awake, so the mass chosen here stays for the component's
    // life unless something else sets it.
    const bool garage = engine::SceneManager::Get().ActiveScene().Name() == "Main";
    body->SetMass(garage ? massOnMainScene : massOnBattleScene);
}

} // namespace App::Battle
