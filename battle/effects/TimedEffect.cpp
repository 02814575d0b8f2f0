/*
 * Shows a one-off effect outside any pool: a fresh copy is placed, activated and played, and a
 * delayed call then destroys it, so the returned pointer must not be used after that time.
 */
#include "battle/effects/TimedEffect.h"

#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/tween/TweenManager.h"

namespace App::Battle {

engine::GameObject* ShowTimedEffect(const std::string& templateName, engine::Vector3 position, float rotation,
                                    engine::GameObject* parent, float seconds) {
    if (templateName.empty()) return nullptr;
    auto* effect = engine::Templates::Get().Instantiate(templateName, parent);
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetRotation(rotation);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    // The callback holds a Ref, not the raw pointer, so an effect destroyed earlier is not
    // destroyed again.
    engine::Ref<engine::GameObject> held(effect);
    engine::DelayedCall(seconds, [held] {
        if (auto* object = held.Get()) engine::GameObject::Destroy(object);
    })->SetLink(effect);
    return effect;
}

} // namespace App::Battle
