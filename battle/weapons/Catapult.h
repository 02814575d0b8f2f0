#pragma once
#include <string>

#include "battle/weapons/LongDistanceWeaponBase.h"
#include "battle/weapons/Projectile.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"

namespace Library::Audio {
class SoundPlayer;
}

namespace App::Battle {

// The catapult: its clip's "EventOfAnimation" event throws a new stone from the launch point, (±8.5,
// 20.825), carrying the card's whole attack value.
class Catapult final : public LongDistanceWeaponBase {
public:
    // Template data.
    std::string stoneTemplate;                    // the stone's template
    engine::GameObject* parent = nullptr;         // the launch point
    engine::Ref<engine::GameObject> catapultBomb; // the stone thrown last

    void EventOfAnimation();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The catapult's stone: an open umbrella of the other side pushes it up and on (no effect, no damage); any
// other contact is a projectile's hit, after which the stone is destroyed. Every trigger contact plays the
// splash sound on water, the crash sound otherwise.
class CatapultBomb final : public Projectile, public engine::Injectable<CatapultBomb> {
public:
    static constexpr float PUSH_X = 500, PUSH_Y = 1250;

    // Template data.
    std::string crashAudio, splashAudio;

    // The sound player is optional (a scene without one plays nothing).
    void Construct(Library::Audio::SoundPlayer* soundPlayer) { _soundPlayer = soundPlayer; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // The stone is destroyed.
    void PutAway() override;

private:
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
};

} // namespace App::Battle
