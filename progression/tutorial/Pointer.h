#pragma once
#include "core/PointerType.h"
#include "core/WeaponType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace engine

namespace App::Tutorial {

class AbstractPointerVariant;

// The tutorial pointer object: a hand that drags from a card to a target, an arrow that taps on a
// target after a delay, or neither (a mask step, whose hole lies in the speech view).
class Pointer : public engine::Component {
public:
    // Editor fields.
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<AbstractPointerVariant> hand;
    engine::Ref<AbstractPointerVariant> arrow;

    void Setup(PointerType pointerType, engine::GameObject* target, engine::GameObject* targetCard,
               SetupsScript::WeaponType weaponType, bool isMerge, bool isMirror, float delay);
    void SetupHand(SetupsScript::WeaponType weaponType, engine::GameObject* target, engine::GameObject& targetCard,
                   bool isClickAnim, bool isMerge, bool isMirror);
    void SetupMaskPointer();

private:
    engine::Routine SetupArrow(engine::Ref<engine::GameObject> target, float delay, bool isMirror);
};

} // namespace App::Tutorial
