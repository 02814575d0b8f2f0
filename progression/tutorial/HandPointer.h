#pragma once
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/WeaponSetup.h"
#include "progression/tutorial/AbstractPointerVariant.h"

namespace engine {
class CanvasGroup;
class SkeletonAnimation;
} // namespace engine

namespace App::Tutorial {

// The dragging hand: from the card to the target and back, again and again, carrying the card's
// picture (or, in a merge, a faded stand-in of the card that takes no taps). FadeTutorPointerSignal
// fades the whole hand while the player drags.
class HandPointer : public AbstractPointerVariant, public engine::Injectable<HandPointer> {
public:
    static constexpr const char* POINT_DOWN = "pointDown";
    static constexpr const char* POINT_UP = "pointUp";
    static constexpr float FADE_TIME = 0.2f;
    static constexpr float MOVE_TIME = 0.3f;

    // Editor fields.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> iconTarget;
    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;

    void Construct(engine::SignalBus& signalBus, const SetupsScript::WeaponSetup& weaponSetup);

    using AbstractPointerVariant::Fade;
    using AbstractPointerVariant::Setup;
    void Setup(SetupsScript::WeaponType type, engine::GameObject* targetPosition, engine::GameObject& targetCard,
               bool isClickAnim, bool isMerge, bool isMirror) override;
    void Animation() override;
    void Fade(const Signals::FadeTutorPointerSignal& signal) override;

    bool Animating() const { return anim; }
    engine::CanvasGroup* CardCopy() const { return targetCanvasGroup.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Animate();
    // The carried thing: the card's stand-in in a merge, the weapon's picture otherwise.
    void FadeCarried(float alpha);

    engine::SignalBus* _signalBus = nullptr;
    const SetupsScript::WeaponSetup* _setup = nullptr;
    engine::Vector2 startPosition{};
    engine::Ref<engine::GameObject> _targetEnd;
    bool anim = false;
    engine::Ref<engine::CanvasGroup> targetCanvasGroup;
    bool isMerge = false;
    SetupsScript::WeaponType _type = SetupsScript::WeaponType::NONE;
};

} // namespace App::Tutorial
