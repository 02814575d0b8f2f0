#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/IEquipment.h"
#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/audio/SoundPlayer.h"

namespace Library::Effects {
class VorrItemsDOFader;
}

namespace App::Battle {

class VorrelController;

// The base of every item a card puts into the battle (water guns, close weapons, projectile guns, bombs,
// heal and defence items): its kind, the fight stage at which it acts, its clips and sounds, and the
// default behaviour of the item's phases. The item belongs to the scene: a mount, the bath hub or the
// equip service makes it and destroys its object.
//
// Phases: PreparingWeaponEvent → PreStartAction (pre-start clip, sound at 0.3); the item's stage →
// StartAction (shoot clip, sound at 0.8); the fight's end → StopAction (reload clip, the finished-work flag
// cleared; no sound); ResettingWeaponEvent → ResetWeapons (reset clip, sound at 0.3). Every clip and
// sound is optional. The clips' animation events reach OnAnimationEvent: "SetWeaponFinishedWork" here,
// the families add theirs.
class EquipmentBase : public engine::Component,
                      public engine::Injectable<EquipmentBase>,
                      public IEquipment,
                      public engine::IAnimationEventReceiver {
public:
    // Template data.
    SetupsScript::WeaponType type = SetupsScript::WeaponType::NONE;
    ActivationState _state = ActivationState::NONE;
    SetupsScript::WeaponActionType _actionType = SetupsScript::WeaponActionType::NONE;
    engine::Animation* _animation = nullptr;
    std::string preStartAnimation, resettingAnimation, shoot, reload;           // clip names, may be empty
    std::string preStartAudioClip, resettingAudioClip, shootAudio, reloadAudio; // sound names, may be empty

    // The sound player is optional (a scene without one plays nothing).
    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer);

    engine::GameObject* GetObject() override { return GetGameObject(); }
    void UseWeapon(bool isAttack) override;
    bool isUsed() const override { return _isUsed; }
    void isUsed(bool used) override { _isUsed = used; }
    void PreStartAction() override;
    void StartAction() override;
    void StopAction() override;
    // Stops the clip and fades the item out over 1 s.
    void StopAnimation() override;
    void ResetWeapons() override;
    SetupsScript::WeaponType GetWeaponType() const final { return type; }
    ActivationState GetActivationState() const final { return _state; }
    SetupsScript::WeaponActionType GetWeaponActionType() const final { return _actionType; }
    // Keeps the side; the item's object goes to the layer "Player" or "Enemy".
    void SetupCollision(bool isPlayer) override;
    void SetupCollisionBomb(bool isPlayer) final { this->isPlayer = isPlayer; }
    // Nothing in the battle asks for it: no kinds.
    std::vector<SetupsScript::WeaponType> GetContrWeaponType() const final { return {}; }
    // Keeps the card's view and level and starts listening to the weapon events (for good: a destroyed
    // item is skipped by the events). The mount is not kept.
    void Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) override;
    void Heal() override {}
    const SetupsScript::WeaponView* GetWeaponView() const final { return _view; }
    bool IsWeaponFinishedWork() const final { return isWeaponFinishedWork; }
    void DoFadeWeapon(float alpha, float duration) final;
    void EnableCollider(bool) override {}

    bool IsPlayerWeapon() const { return isPlayer; }
    void SetWeaponFinishedWork() { isWeaponFinishedWork = true; }
    int Level() const { return level; }
    // The card's attack value at its level, for the kind of the card's view (the template's kind before Setup).
    float AttackValue() const;
    VorrelController* Controller() const { return _controller; }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    // The creation handler: the fighter above the item and the fader on its object.
    void Awake() override;
    void PlayClip(const std::string& clip);
    void PlaySound(const std::string& sound, float volume);

    const SetupsScript::WeaponView* _view = nullptr;
    VorrelController* _controller = nullptr;
    int level = 0;
    bool isPlayer = false;
    bool isWeaponFinishedWork = false;
    Library::Effects::VorrItemsDOFader* _fader = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;

private:
    bool _isUsed = false;
};

// Reads the base's template data ("type", "state", "actionType", the optional clip and sound names and
// "clips", the clip timelines) onto the item, adding an Animation with the clips to its object.
void ReadEquipmentData(const nlohmann::json& data, EquipmentBase& item);

} // namespace App::Battle
