#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/battle/BattleTestWorld.h"

#include "battle/VorrelStatsHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/effects/EffectPool.h"
#include "battle/fasteners/Fastener.h"
#include "battle/water/WaterTemplates.h"
#include "battle/weapons/WeaponTemplates.h"
#include "core/CardInfo.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/container/Scopes.h"
#include "engine/physics/BoxCollider2D.h"

namespace loadout_test {

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

// Every kind of the catalogue, by where it is played, in the rounds it is played in.
inline const std::vector<WeaponType> LONG = {
    WeaponType::BLASTER,  WeaponType::WATER_FOUNTAIN,     WeaponType::RIFLE,
    WeaponType::BOW,      WeaponType::BOTTLE_MACHINE_GUN, WeaponType::BOTTLE_GUN,
    WeaponType::CATAPULT, WeaponType::TEST_TUBE_GUN};
inline const std::vector<WeaponType> CLOSE = {WeaponType::BRUSH, WeaponType::PADDLE, WeaponType::MOP,
                                              WeaponType::SHOWER};
inline const std::vector<WeaponType> DEFENCE = {WeaponType::UMBRELLA, WeaponType::SNAKE_TUBE, WeaponType::BOBBER,
                                                WeaponType::LIFEBUOY, WeaponType::FLOAT_BELT};
inline const std::vector<WeaponType> BATH_ITEMS = {WeaponType::BOMB_ILLNESS, WeaponType::MINA_BOMB};
constexpr float SPARE_HEALTH = 300; // so that both baths last the loadout's rounds

inline std::shared_ptr<ICardInfo> CardOf(WeaponType kind, int level) {
    auto card = std::make_shared<App::Cards::CardInfo>();
    card->WeaponType = kind;
    card->Level = level;
    card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)->ActionType();
    return card;
}

// A battle of the game's fighters with the game's weapon templates, the scene's effect pool and water surface.
class LoadoutBattle {
public:
    explicit LoadoutBattle(uint32_t seed) : world(seed) {
        auto& templates = engine::Templates::Get();
        RegisterEffectTemplates(templates);
        RegisterWaterTemplates(templates);
        RegisterWeaponTemplates(templates);
        engine::Scopes::Project().BindInstance(world.bus); // the scene scope the mounts make items in
        engine::Scopes::Project().BindInstance<CodeBase::Infrastructure::IGameInfoService>(world.info);
        templates.Instantiate(EffectPool::TEMPLATE);
        PlaceWaterWithTheFighters();
        world.Start();
        world.engine.Step();
        for (auto* fighter : Fighters()) {
            auto& stats = *fighter->GetVorrelInfo().StatsHandler;
            stats.MaxHealthPointProperty(stats.MaxHealthPointProperty() + SPARE_HEALTH);
            stats.CurrentHealthPointProperty(stats.CurrentHealthPointProperty() + SPARE_HEALTH);
        }
    }

    // The test world makes the battle scene's objects through its project container, which keeps them in the
    // persistent scene, apart from the fighters' physics; the water surface goes where the fighters are, as in
    // the game's battle scene.
    static void PlaceWaterWithTheFighters() {
        for (auto* strip : engine::GameObject::FindObjectsOfType<engine::BoxCollider2D>()) {
            if (strip->Owner().Tag() != "WaterSurface") continue;
            auto* water = engine::GameObject::Create("WaterSurface");
            water->SetTag("WaterSurface");
            water->GetTransform().SetPosition(strip->GetTransform().Position());
            auto* copy = water->AddComponent<engine::BoxCollider2D>();
            copy->SetSize(strip->Size());
            copy->SetIsTrigger(true);
            engine::GameObject::Destroy(&strip->Owner());
            return;
        }
        throw std::logic_error("the battle scene has no water surface");
    }

    std::vector<VorrelController*> Fighters() { return {&world.Player(), &world.Enemy()}; }
    static float Health(VorrelController& fighter) {
        return fighter.GetVorrelInfo().StatsHandler->CurrentHealthPointProperty();
    }

    // Clears the fighter's mounts and plays the kinds: mount items onto the first free mount of their action
    // type, bath items at the bath.
    void Equip(VorrelController& fighter, const std::vector<WeaponType>& kinds, int level) {
        auto& hub = *fighter.GetVorrelInfo().BathFastenersHandler.Get();
        for (auto* mount : hub.GetFasteners())
            if (auto* own = dynamic_cast<Fastener*>(mount)) own->BackCardFromFastener();
        auto& equipping = *fighter.GetVorrelInfo().EquipingHandler.Get();
        equipping.ClearBombSlot();
        const auto& weapons = engine::Settings::Load<App::SetupsScript::WeaponSetup>();
        for (auto kind : kinds) {
            IFastener* target = nullptr;
            const auto* row = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind);
            if (row->IsNeedFastener())
                for (auto* mount : hub.GetFasteners())
                    if (mount->GetActionType() == weapons.GetWeaponActionType(kind) && mount->IsFreeFastener(kind)) {
                        target = mount;
                        break;
                    }
            if (row->IsNeedFastener() && !target) throw std::logic_error("no free mount for " + engine::EnumName(kind));
            fighter.GetVorrelInfo().StatsHandler->CurrentManaPoint(100); // the loadout, not the mana, is tested
            equipping.EquipWeapon(CardOf(kind, level), nullptr, target, level);
        }
    }

    // The kinds of the round: the next long guns, close weapon, defence item and bath item of the lists.
    static std::vector<WeaponType> Loadout(int round, int shift) {
        const auto at = [&](const std::vector<WeaponType>& list, int i) { return list[(i + shift) % list.size()]; };
        return {at(LONG, 3 * round), at(LONG, 3 * round + 1), at(LONG, 3 * round + 2),
                at(CLOSE, round),    at(DEFENCE, round),      at(BATH_ITEMS, round)};
    }

    // Both sides play their round's loadout, each in its own order; the kinds, the player's first.
    std::array<std::vector<WeaponType>, 2> EquipRound(int round) {
        std::array<std::vector<WeaponType>, 2> kinds;
        for (int side = 0; side < 2; ++side) {
            kinds[side] = Loadout(round, side);
            Equip(*Fighters()[side], kinds[side], 1);
        }
        return kinds;
    }

    // Plays rounds: before each fight `prepare` equips; presses ready; for `rounds` rounds or to the result.
    // Returns whether the result came.
    bool Play(int rounds, const std::function<void(int round)>& prepare) {
        std::optional<App::Signals::ShowEndBattleViewSignal> result;
        auto heard = world.bus.Subscribe<App::Signals::ShowEndBattleViewSignal>(
            [&](const App::Signals::ShowEndBattleViewSignal& signal) { result = signal; });
        auto& battle = static_cast<BattleController&>(*world.controller);
        auto preparing = [&] {
            return dynamic_cast<PlayerPreparingState*>(battle.StateMachine()->ActiveState()) != nullptr;
        };
        for (int round = 0; round < rounds && !result; ++round) {
            if (!world.engine.RunUntil([&] { return preparing() || result.has_value(); }, 3600) || result) break;
            prepare(round);
            world.view->readyButton->OnClick().Invoke();
            world.engine.RunUntil([&] { return !preparing() || result.has_value(); }, 600);
        }
        world.bus.Unsubscribe(heard);
        return result.has_value();
    }

    BattleTest::World world;
};

} // namespace loadout_test
