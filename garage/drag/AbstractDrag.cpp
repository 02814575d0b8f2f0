/*
 * Moves a card along with the pointer. Start takes the card's cell, the object to lift it under
 * and the root canvas, so it has to run before a gesture reads the pointer. Pointer down stores
 * depth and offset, and later drags add that offset to the pointer's world position. A subclass
 * overrides the set-ups it answers; the rest do nothing.
 */
#include "garage/drag/AbstractDrag.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace App::Dialogs::Merge {

void AbstractDrag::Setup(CardPtr, MergePlace*, MergePlace*) {}
void AbstractDrag::Setup(CardPtr, engine::Transform*, Action) {}
void AbstractDrag::Setup(CardPtr, bool, engine::Transform*) {}
void AbstractDrag::Setup(const SetupsScript::WeaponView*, CardPtr, Battle::WeaponEquipingHandler*) {}
void AbstractDrag::SetMana(bool) {}

void AbstractDrag::SetupSetups(const SetupsScript::BathSetup* bathSetup, const SetupsScript::WeaponSetup* weaponSetup) {
    _bathSetup = bathSetup;
    _weaponSetup = weaponSetup;
}

// Climbs parent by parent: in a chain A > B > C > cell the result is A. A shorter chain runs into
// null and falls back to the root canvas's object; a null cell gives null, and then OnBeginDrag
// lifts nothing.
engine::GameObject* AbstractDrag::FindParentWhileDragging(engine::GameObject* cell) {
    engine::GameObject* lift = cell;
    for (int i = 0; i < LIFT_LEVELS && lift; ++i) lift = lift->Parent();
    if (lift) return lift;
    const auto* root = cell ? engine::Canvas::RootOf(*cell) : nullptr;
    return root ? &root->Owner() : nullptr;
}

void AbstractDrag::Start() {
    parentGrid = Owner().Parent();
    parentWhileDragging = FindParentWhileDragging(parentGrid);
    _camera = engine::Canvas::RootOf(Owner());
}

const engine::Canvas& AbstractDrag::Camera() const {
    if (!_camera) throw std::logic_error("draggable card '" + Owner().Path() + "' is not on a canvas");
    return *_camera;
}

engine::Vector3 AbstractDrag::GetMouseWorldPos() const {
    engine::Vector3 world = Camera().ScreenToWorldPoint(engine::Input::Get().PointerPosition());
    world.z = mZCoord;
    return world;
}

void AbstractDrag::OnPointerDown(engine::PointerEventData&) {
    const engine::Vector3 card = GetTransform().Position();
    // Stored before GetMouseWorldPos reads it, or the offset would use the previous gesture's
    // depth.
    mZCoord = card.z;
    mOffset = card - GetMouseWorldPos();
}

void AbstractDrag::OnBeginDrag(engine::PointerEventData&) {
    if (dragBlocked || !parentWhileDragging) return;
    Owner().SetParent(parentWhileDragging, true);
}

void AbstractDrag::OnDrag(engine::PointerEventData&) {
    if (dragBlocked) return;
    GetTransform().SetPosition(GetMouseWorldPos() + mOffset);
}

float AbstractDrag::MovementAngle(engine::Vector2 movement) {
    const double length = std::sqrt(double(movement.x) * movement.x + double(movement.y) * movement.y);
    if (length < 1e-15) return 0;
    // Rounding could push the ratio past 1, where acos has no result. A movement of (0, 5) gives
    // cosine 0, about 90 degrees.
    const double cosine = std::clamp(double(movement.x) / length, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 57.29578);
}

void AbstractDrag::SetGroupAboveBlocksRaycasts(bool blocks) const {
    auto* parent = Owner().Parent();
    if (auto* group = parent ? parent->GetComponentInParent<engine::CanvasGroup>() : nullptr)
        group->SetBlocksRaycasts(blocks);
}

} // namespace App::Dialogs::Merge
