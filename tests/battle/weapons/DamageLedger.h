#pragma once
#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "battle/IEquipment.h"
#include "battle/water/MetaballParticleClass.h"
#include "battle/weapons/Bomb.h"
#include "battle/weapons/Catapult.h"
#include "battle/weapons/CloseDistanceWeaponBase.h"
#include "battle/weapons/LongDistanceWeaponBase.h"
#include "battle/weapons/MinaBomb.h"
#include "battle/weapons/Projectile.h"
#include "core/Signals.h"
#include "core/WeaponType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

namespace loadout_test {

// Which kind of weapon dealt each point of damage in a battle, health and armour together, per side hit.
//
// Weapons deal their damage inside their own contact handlers. The ledger notes every fall of a side's health or
// armour as pending, and a probe it adds behind the handlers of every weapon object (droplets, bottles, stones,
// close weapons, bombs, mines) books what is pending to the probe's kind the moment the weapon's handler is
// done. The bomb's debuff, dealt at a fight's start, is booked to BOMB_ILLNESS; anything else stays unbooked.
class DamageLedger {
public:
    using WeaponType = App::SetupsScript::WeaponType;
    static constexpr WeaponType UNBOOKED = WeaponType::NONE;

    explicit DamageLedger(engine::SignalBus& bus) : _bus(bus) {
        _health = bus.Subscribe<App::Signals::HealthPointsChangeSignal>(
            [this](const App::Signals::HealthPointsChangeSignal& signal) {
                Fall(signal.IsPlayer, _lastHealth, signal.CurrentHealthPoint);
            });
        _armour = bus.Subscribe<App::Signals::ArmorPointsChangedSignal>(
            [this](const App::Signals::ArmorPointsChangedSignal& signal) {
                Fall(signal.IsPlayer, _lastArmour, signal.CurrentArmorPoint);
            });
        _debuff = bus.Subscribe<App::Signals::DebufDamageSignal>([this] { Book(WeaponType::BOMB_ILLNESS); });
        engine::GameObject::Create("DamageLedger")->AddComponent<Scanner>()->ledger = this;
    }
    ~DamageLedger() {
        _bus.Unsubscribe(_health);
        _bus.Unsubscribe(_armour);
        _bus.Unsubscribe(_debuff);
    }
    DamageLedger(const DamageLedger&) = delete;
    DamageLedger& operator=(const DamageLedger&) = delete;

    // Damage dealt to the side (0 the player, 1 the enemy) by each kind, since the ledger began or was cleared.
    const std::map<WeaponType, float>& DealtTo(int side) const { return _dealt[side]; }
    float TotalTo(int side) const {
        float sum = 0;
        for (const auto& [kind, damage] : _dealt[side]) sum += damage;
        return sum;
    }
    void Clear() { _dealt = {}; }

private:
    // Added behind a weapon object's own handlers: books what the weapon's handler has just dealt.
    struct Probe : engine::Component,
                   engine::ITriggerEnter2DHandler,
                   engine::ITriggerStay2DHandler,
                   engine::ICollisionEnter2DHandler,
                   engine::ICollisionStay2DHandler {
        DamageLedger* ledger = nullptr;
        WeaponType kind = UNBOOKED;
        bool wasActive = false; // a pooled bottle's kind is found again at each launch
        void OnTriggerEnter2D(engine::Collider2D&) override { ledger->Book(kind); }
        void OnTriggerStay2D(engine::Collider2D&) override { ledger->Book(kind); }
        void OnCollisionEnter2D(const engine::Collision2D&) override { ledger->Book(kind); }
        void OnCollisionStay2D(const engine::Collision2D&) override { ledger->Book(kind); }
    };

    // After every frame's updates (so before the next physics step): probes on new weapon objects, kinds of the
    // bottles launched this frame, and whatever fell outside a weapon's handler left unbooked.
    struct Scanner : engine::Component {
        DamageLedger* ledger = nullptr;
        void LateUpdate() override { ledger->Scan(); }
    };

    void Fall(bool isPlayer, std::array<float, 2>& last, float now) {
        const int side = isPlayer ? 0 : 1;
        if (last[side] != UNKNOWN && now < last[side]) _pending[side] += last[side] - now;
        last[side] = now;
    }
    void Book(WeaponType kind) {
        for (int side = 0; side < 2; ++side) {
            if (_pending[side] > 0) _dealt[side][kind] += _pending[side];
            _pending[side] = 0;
        }
    }

    template <class T>
    void ProbeAll(WeaponType (*kindOf)(T&)) {
        for (auto* item : engine::GameObject::FindObjectsOfType<T>()) {
            auto* probe = item->template GetComponent<Probe>();
            if (!probe) {
                probe = item->Owner().template AddComponent<Probe>();
                probe->ledger = this;
            }
            // A droplet keeps the kind of its gun after the gun has left (it may land later).
            if (const auto kind = kindOf(*item); kind != UNBOOKED) probe->kind = kind;
        }
    }

    void Scan() {
        // A bottle puts itself away in its own handler, before its probe is called: what fell by the time it went
        // away is its hit (two bottles of different kinds landing in one frame would be booked to one of them).
        for (auto& [shot, probe] : _shots)
            if (auto* live = shot.Get(); live && probe->wasActive && !live->isActive) {
                Book(probe->kind);
                probe->wasActive = false;
            }
        Book(UNBOOKED);
        ProbeAll<App::Battle::MetaballParticleClass>([](App::Battle::MetaballParticleClass& droplet) {
            return droplet.Weapon() ? droplet.Weapon()->GetWeaponType() : UNBOOKED;
        });
        ProbeAll<App::Battle::CloseDistanceWeaponBase>(
            [](App::Battle::CloseDistanceWeaponBase& weapon) { return weapon.GetWeaponType(); });
        ProbeAll<App::Battle::Bomb>([](App::Battle::Bomb&) { return WeaponType::BOMB_ILLNESS; });
        ProbeAll<App::Battle::MinaBomb>([](App::Battle::MinaBomb&) { return WeaponType::MINA_BOMB; });
        for (auto* shot : engine::GameObject::FindObjectsOfType<App::Battle::Projectile>()) {
            auto* probe = shot->GetComponent<Probe>();
            if (!probe) {
                probe = shot->Owner().AddComponent<Probe>();
                probe->ledger = this;
                _shots.emplace_back(shot, probe);
            }
            if (dynamic_cast<App::Battle::CatapultBomb*>(shot)) probe->kind = WeaponType::CATAPULT;
            else if (shot->isActive && !probe->wasActive) probe->kind = LauncherOf(*shot);
            probe->wasActive = shot->isActive;
        }
    }

    // The long gun of the shot's side nearest to it, as it leaves its muzzle.
    static WeaponType LauncherOf(const App::Battle::Projectile& shot) {
        const bool playerShot = shot.Owner().Layer() == engine::LayerMask::NameToLayer("ProjectilePlayer");
        const auto at = shot.GetTransform().Position();
        WeaponType nearest = UNBOOKED;
        float best = std::numeric_limits<float>::max();
        for (auto* gun : engine::GameObject::FindObjectsOfType<App::Battle::LongDistanceWeaponBase>()) {
            if (gun->IsPlayerWeapon() != playerShot) continue;
            const float distance = (gun->GetTransform().Position() - at).Magnitude();
            if (distance < best) {
                best = distance;
                nearest = gun->GetWeaponType();
            }
        }
        return nearest;
    }

    static constexpr float UNKNOWN = -1e30f;
    engine::SignalBus& _bus;
    engine::SignalSubscription _health, _armour, _debuff;
    std::array<float, 2> _lastHealth{UNKNOWN, UNKNOWN}, _lastArmour{UNKNOWN, UNKNOWN};
    std::array<float, 2> _pending{};
    std::array<std::map<WeaponType, float>, 2> _dealt;
    std::vector<std::pair<engine::Ref<App::Battle::Projectile>, Probe*>> _shots; // a pooled bottle's probe stays
};

} // namespace loadout_test
