#pragma once
#include "core/Signals.h"
#include "core/WeaponType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace App::Tutorial {

// One look of the tutorial pointer (the hand or the arrow). The pointer object holds both and shows one.
class AbstractPointerVariant : public engine::Component {
public:
    // Editor fields.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> target;

    virtual void Setup(engine::GameObject& /*target*/, bool /*isMirror*/) {}
    virtual void Setup(SetupsScript::WeaponType /*type*/, engine::GameObject* /*targetPosition*/,
                       engine::GameObject& /*targetCard*/, bool /*isClickAnim*/, bool /*isMerge*/, bool /*isMirror*/) {}
    virtual void Animation() = 0;
    virtual void Fade(const Signals::FadeTutorPointerSignal& /*signal*/) {}
    // Fades the icon.
    void Fade(float alpha, float duration);
};

} // namespace App::Tutorial
