#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/IDamagable.h"
#include "battle/VorrelController.h"
#include "battle/VorrelMoverHandler.h"
#include "battle/effects/EffectPool.h"
#include "battle/equipment/EquipmentBase.h"
#include "battle/water/WaterTemplates.h"
#include "battle/weapons/WeaponTemplates.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/WeaponSetup.h"
#include "tests/battle/HitLog.h"

namespace weapons_test {

using namespace App::Battle;
using App::SetupsScript::WeaponType;

using BattleTest::HitLog;

// A fighter as the weapons meet it: the fighter's root with its controller and mover, and under it the bath:
// a weightless dynamic box on the side's layer that takes hits.
struct Fighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* bath = nullptr;
    engine::Rigidbody2D* body = nullptr;
    HitLog* hits = nullptr;
    engine::BoxCollider2D* box = nullptr;
};

// An engine with the weapon, water and effect templates, a signal bus in the project scope, the scene's
// effect pool, and helpers to make items, fighters and the water surface.
class WeaponsWorld : public ::testing::Test {
protected:
    WeaponsWorld() {
        auto& bus = engine::Scopes::Project().InstallSignalBus();
        App::Signals::DeclareAllSignals(bus);
        RegisterEffectTemplates(engine::Templates::Get());
        RegisterWaterTemplates(engine::Templates::Get());
        RegisterWeaponTemplates(engine::Templates::Get());
        engine::Templates::Get().Instantiate(EffectPool::TEMPLATE); // placed in the battle scene
    }

    // A copy of the template, set up as a card of that level would be mounted.
    template <class T = EquipmentBase>
    T* Item(WeaponType kind, int level, bool isPlayer, engine::Vector2 at = {0, 0},
            engine::GameObject* parent = nullptr) {
        const auto& view = Weapons().Require(kind);
        auto* item = engine::Scopes::OfActiveScene().Instantiate<T>(view.WeaponObject, parent);
        item->GetTransform().SetPosition(at);
        item->SetupCollisionBomb(isPlayer);
        item->Setup(view, level, nullptr);
        item->SetupCollision(isPlayer);
        return item;
    }

    Fighter MakeFighter(bool isPlayer, engine::Vector2 at, engine::Vector2 size = {2.4f, 1.2f}) {
        Fighter f;
        f.root = engine::GameObject::Create(isPlayer ? "[Player]" : "[Enemy]");
        auto* controller = f.root->AddComponent<VorrelController>();
        f.bath = engine::GameObject::Create("Bath", f.root);
        f.bath->SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "Player" : "Enemy"));
        f.bath->GetTransform().SetPosition(at);
        f.body = f.bath->AddComponent<engine::Rigidbody2D>();
        f.body->SetGravityScale(0);
        f.body->SetFreezeRotation(true);
        f.box = f.bath->AddComponent<engine::BoxCollider2D>();
        f.box->SetSize(size);
        f.hits = f.bath->AddComponent<HitLog>();
        auto& info = controller->GetVorrelInfo();
        info.MoverHandler = std::make_shared<VorrelMoverHandler>(
            f.body, nullptr, nullptr, info, info, nullptr, engine::Scopes::Project().Resolve<engine::SignalBus>());
        return f;
    }

    // A static trigger strip tagged "WaterSurface".
    engine::GameObject* WaterSurface(engine::Vector2 at, engine::Vector2 size = {40, 0.1f}) {
        auto* surface = engine::GameObject::Create("WaterSurface");
        surface->SetTag("WaterSurface");
        surface->GetTransform().SetPosition(at);
        auto* strip = surface->AddComponent<engine::BoxCollider2D>();
        strip->SetSize(size);
        strip->SetIsTrigger(true);
        return surface;
    }

    // A plain static box: no damage receiver, not a bath, not the water.
    engine::GameObject* Wall(engine::Vector2 at, engine::Vector2 size, bool trigger = false) {
        auto* wall = engine::GameObject::Create("Wall");
        wall->GetTransform().SetPosition(at);
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return wall;
    }

    static const App::SetupsScript::WeaponSetup& Weapons() {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }

    engine::Engine engine;
};

} // namespace weapons_test
