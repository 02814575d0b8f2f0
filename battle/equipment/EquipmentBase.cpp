/*
 * Supplies the shared behaviour of battle items, mapping each phase to a clip, a sound and the
 * finished-work flag. ReadEquipmentData fills in the names and adds the Animation, Awake finds the
 * surrounding fighter, and Setup subscribes the item to the preparing and resetting events.
 * Starting and stopping come through UseWeapon or direct calls. Missing clips, sounds, animation
 * or sound player are passed over silently by PlayClip and PlaySound, so the phase methods need no
 * checks.
 */
#include "battle/equipment/EquipmentBase.h"

#include "battle/CustomEventManager.h"
#include "battle/VorrelController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/LayerMask.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/WeaponView.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/effects/VorrItemsDOFader.h"

namespace App::Battle {

void EquipmentBase::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer) {
    _signalBus = &signalBus;
    _soundPlayer = soundPlayer;
}

// An override has to call this one, because _controller is set nowhere else here.
void EquipmentBase::Awake() {
    _controller = Owner().GetComponentInParent<VorrelController>();
    _fader = GetComponent<Library::Effects::VorrItemsDOFader>();
}

void EquipmentBase::UseWeapon(bool isAttack) {
    // Both calls are virtual, so a derived item's own start and stop run from here.
    if (isAttack) StartAction();
    else StopAction();
}

void EquipmentBase::PlayClip(const std::string& clip) {
    if (clip.empty()) return;
    if (_animation) _animation->Play(clip);
}

void EquipmentBase::PlaySound(const std::string& sound, float volume) {
    if (sound.empty() || !_soundPlayer) return;
    _soundPlayer->PlaySound(sound, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, volume);
}

void EquipmentBase::PreStartAction() {
    PlayClip(preStartAnimation);
    PlaySound(preStartAudioClip, 0.3f);
}

void EquipmentBase::StartAction() {
    PlayClip(shoot);
    PlaySound(shootAudio, 0.8f);
}

void EquipmentBase::StopAction() {
    PlayClip(reload);
    // The flag stays true from the clip's "SetWeaponFinishedWork" event until this point, so the
    // next fight begins with it cleared.
    isWeaponFinishedWork = false;
}

void EquipmentBase::ResetWeapons() {
    PlayClip(resettingAnimation);
    PlaySound(resettingAudioClip, 0.3f);
}

void EquipmentBase::StopAnimation() {
    if (_animation) _animation->Stop();
    // The fader may have been added after Awake looked for it, so it is searched for once more
    // before the error is logged.
    if (!_fader) _fader = GetComponent<Library::Effects::VorrItemsDOFader>();
    if (_fader) _fader->DOFadeVorr(0, 1, 0);
    else engine::Log::Error("The item '" + Owner().Name() + "' has no fader to fade out with");
}

void EquipmentBase::SetupCollision(bool isPlayer) {
    this->isPlayer = isPlayer;
    Owner().SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "Player" : "Enemy"));
}

void EquipmentBase::Setup(const SetupsScript::WeaponView& view, int level, Fastener*) {
    // Only the address is kept, so the view must outlive the item.
    _view = &view;
    this->level = level;
    CustomEventManager::PreparingWeaponEvent().AddListener([this] { PreStartAction(); }, this);
    CustomEventManager::ResettingWeaponEvent().AddListener([this] { ResetWeapons(); }, this);
}

float EquipmentBase::AttackValue() const {
    // Before Setup the level is still 0, so the lookup then uses the template's kind at level 0.
    const auto kind = _view ? _view->Type : type;
    return static_cast<float>(SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(level, kind));
}

// Without a fader this does nothing and logs nothing, unlike StopAnimation.
void EquipmentBase::DoFadeWeapon(float alpha, float duration) {
    if (_fader) _fader->DOFadeVorr(alpha, duration, 0);
}

// False means the event was not recognised. Derived items test their own names first and pass the
// rest here, which keeps this event working for them.
bool EquipmentBase::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "SetWeaponFinishedWork") return false;
    SetWeaponFinishedWork();
    return true;
}

void ReadEquipmentData(const nlohmann::json& data, EquipmentBase& item) {
    engine::ReadField(data, "type", item.type);
    engine::ReadField(data, "state", item._state);
    engine::ReadField(data, "actionType", item._actionType);
    engine::ReadOptionalField(data, "preStartAnimation", item.preStartAnimation);
    engine::ReadOptionalField(data, "resettingAnimation", item.resettingAnimation);
    engine::ReadOptionalField(data, "shoot", item.shoot);
    engine::ReadOptionalField(data, "reload", item.reload);
    engine::ReadOptionalField(data, "preStartAudioClip", item.preStartAudioClip);
    engine::ReadOptionalField(data, "resettingAudioClip", item.resettingAudioClip);
    engine::ReadOptionalField(data, "shootAudio", item.shootAudio);
    engine::ReadOptionalField(data, "reloadAudio", item.reloadAudio);
    std::vector<engine::AnimationClip> clips;
    engine::ReadOptionalField(data, "clips", clips);
    // The component is added even when the data has no clips, so _animation is set on every item
    // read this way.
    auto* animation = item.Owner().AddComponent<engine::Animation>();
    for (auto& clip : clips) animation->AddClip(std::move(clip));
    item._animation = animation;
}

} // namespace App::Battle
