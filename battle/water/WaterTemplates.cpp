/*
 * Registers the build functions that turn template data into a droplet or a water gun. A droplet
 * gets its physics on the root and its look on a child; the guns share one generic builder, which
 * leaves the reading to ReadWaterGunData, and the rifle adds its aiming line on top.
 */
#include "battle/water/WaterTemplates.h"

#include <nlohmann/json.hpp>

#include "battle/water/Blaster.h"
#include "battle/water/HealWeaponBase.h"
#include "battle/water/MetaballParticleClass.h"
#include "battle/water/Rifle.h"
#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "ui/effects/VorrItemsDOFader.h"

namespace App::Battle {
namespace {

void BuildDroplet(engine::GameObject& root, const nlohmann::json& data) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    float gravityScale = 1;
    // Gravity, mass and radius given here are starting values: a spawner emitting through its
    // routine replaces them with its own in Prepare, while one in immediate mode lets them stand.
    engine::ReadOptionalField(data, "gravityScale", gravityScale);
    body->SetGravityScale(gravityScale);
    float mass = body->Mass();
    engine::ReadOptionalField(data, "mass", mass);
    body->SetMass(mass);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    float radius = 0.1f;
    engine::ReadOptionalField(data, "radius", radius);
    collider->SetRadius(radius);
    auto* look = engine::GameObject::Create("Drop", &root);
    auto* sprite = look->AddComponent<engine::SpriteRenderer>();
    engine::ReadOptionalField(data, "sprite", sprite->sprite);
    // Off until the spawner's ApplyTrail decides by TrailStartSize.
    look->AddComponent<engine::TrailRenderer>()->SetEnabled(false);
    auto* droplet = root.AddComponent<MetaballParticleClass>();
    // The spawner attaches the glow to this child.
    droplet->MObject = look;
    engine::ReadOptionalField(data, "pngSequenceEffectWaterRotation", droplet->pngSequenceEffectWaterRotation);
    // The spawner puts its own ParticlesTag over this one when it builds its pool.
    root.SetTag(MetaballParticleClass::LIQUID_TAG);
}

// Gun must derive from WaterUsedWeaponBase, as ReadWaterGunData fills it through that type.
template <class Gun>
void BuildWaterGun(engine::GameObject& root, const nlohmann::json& data) {
    auto* gun = root.AddComponent<Gun>();
    ReadWaterGunData(data, *gun);
    root.AddComponent<Library::Effects::VorrItemsDOFader>();
}

// The rifle with its aiming line from "lineStart" to the other bath.
void BuildRifle(engine::GameObject& root, const nlohmann::json& data) {
    BuildWaterGun<Rifle>(root, data);
    auto* rifle = root.GetComponent<Rifle>();
    auto* start = engine::GameObject::Create("LineStart", &root);
    engine::Vector2 at;
    // Required, unlike the droplet's fields: the line has no default start.
    engine::ReadField(data, "lineStart", at);
    start->GetTransform().SetLocalPosition({at.x, at.y, 0});
    rifle->startLineRendererPosition = start;
    rifle->_renderer = engine::GameObject::Create("AimLine", &root)->AddComponent<engine::LineRenderer>();
    // Rifle::DrawLine writes point 0, the start, and point 1, the target.
    rifle->_renderer->SetPositionCount(2);
}

} // namespace

void RegisterWaterTemplates(engine::Templates& templates) {
    // The droplet's name stands for the whole set, so a second call with the same templates
    // changes nothing.
    if (templates.IsRegistered("Water/Droplet")) return;
    templates.Register("Water/Droplet", BuildDroplet);
    // These three differ only in their data, not in how they are built.
    for (const char* name : {"Weapons/BLASTER", "Weapons/WATER_FOUNTAIN", "Weapons/SHOWER"})
        templates.Register(name, BuildWaterGun<Blaster>);
    templates.Register("Weapons/RIFLE", BuildRifle);
    templates.Register("Weapons/TUBE", BuildWaterGun<HealWeaponBase>);
}

} // namespace App::Battle
