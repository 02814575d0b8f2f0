#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/IDamagable.h"
#include "battle/effects/EffectPool.h"
#include "battle/water/MetaballParticleClass.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterTemplates.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "garage/WeaponSetup.h"
#include "tests/battle/HitLog.h"

namespace water_test {

using namespace App::Battle;
using App::SetupsScript::WeaponType;

using BattleTest::HitLog;

// An engine with the water templates, a signal bus in the project scope and helpers to place guns, a bath
// that takes hits and a water surface.
class WaterWorld : public ::testing::Test {
protected:
    WaterWorld() {
        auto& bus = engine::Scopes::Project().InstallSignalBus();
        App::Signals::DeclareAllSignals(bus);
        RegisterEffectTemplates(engine::Templates::Get());
        RegisterWaterTemplates(engine::Templates::Get());
        engine::Templates::Get().Instantiate(EffectPool::TEMPLATE); // placed in the battle scene
    }

    // A copy of the template, set up as a card of that level would mount it.
    WaterUsedWeaponBase* Gun(const std::string& templateName, WeaponType kind, int level, bool isPlayer,
                             engine::Vector2 at = {0, 0}) {
        auto* gun = engine::Scopes::OfActiveScene().Instantiate<WaterUsedWeaponBase>(templateName);
        gun->GetTransform().SetPosition(at);
        gun->Setup(Weapons().Require(kind), level, nullptr);
        gun->SetupCollision(isPlayer);
        return gun;
    }

    // A static box on the layer that takes the droplets' hits.
    HitLog* Bath(engine::Vector2 at, engine::Vector2 size, const std::string& layer = "Enemy") {
        auto* bath = engine::GameObject::Create("Bath");
        bath->SetLayer(engine::LayerMask::NameToLayer(layer));
        bath->GetTransform().SetPosition(at);
        bath->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return bath->AddComponent<HitLog>();
    }

    engine::GameObject* WaterSurface(engine::Vector2 at, engine::Vector2 size) {
        auto* surface = engine::GameObject::Create("Water");
        surface->SetTag("WaterSurface");
        surface->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        surface->GetTransform().SetPosition(at);
        surface->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return surface;
    }

    static const App::SetupsScript::WeaponSetup& Weapons() {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }

    static int InFlight(const Pluvik2D_Spawner& spawner) {
        int count = 0;
        for (auto* object : spawner.WaterDropsObjects)
            if (object->GetComponent<MetaballParticleClass>()->Active()) ++count;
        return count;
    }
    static MetaballParticleClass* Droplet(const Pluvik2D_Spawner& spawner, size_t index) {
        return spawner.WaterDropsObjects.at(index)->GetComponent<MetaballParticleClass>();
    }

    engine::Engine engine;
};

} // namespace water_test
