/*
 * Builds the weapon, defence item and projectile templates of the battle from JSON data.
 * RegisterWeaponTemplates binds names to builders; a builder receives an object and its data, adds
 * components, fills them and wires their pointers to one another. Shared helpers do the common
 * part first (AddItem, AddCloseWeapon, AddProjectile, AddHeldBody) and return the component, so
 * that the builder adds just what is particular to its kind. Bodies of projectiles and thrown
 * items start outside the simulation, and several effects, trails and colliders start switched
 * off.
 */
#include "battle/weapons/WeaponTemplates.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/weapons/Bobber.h"
#include "battle/weapons/Bomb.h"
#include "battle/weapons/BottleGuns.h"
#include "battle/weapons/Brush.h"
#include "battle/weapons/Catapult.h"
#include "battle/weapons/FloatBelt.h"
#include "battle/weapons/MinaBomb.h"
#include "battle/weapons/Mop.h"
#include "battle/weapons/Paddle.h"
#include "battle/weapons/SnakeTube.h"
#include "battle/weapons/Umbrella.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "ui/effects/VorrItemsDOFader.h"

namespace App::Battle {
namespace {

// The fallback is loaded before the optional read, so an absent field leaves it in place: without
// "shieldSize" the umbrella's shield measures 0.4 by 1.6, and a point read with no fallback given
// is (0, 0).
engine::Vector2 ReadPoint(const nlohmann::json& data, const std::string& name, engine::Vector2 fallback = {}) {
    engine::Vector2 at = fallback;
    engine::ReadOptionalField(data, name, at);
    return at;
}

// The particle system gets a child object of its own, so its object can be switched on and off
// without touching the item.
engine::ParticleSystem* AddEffect(engine::GameObject& root, const std::string& name) {
    return engine::GameObject::Create(name, &root)->AddComponent<engine::ParticleSystem>();
}

engine::SkeletonAnimation* AddSkeleton(engine::GameObject& root, const nlohmann::json& data) {
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    engine::ReadOptionalField(data, "skeleton", skeleton->animations);
    return skeleton;
}

// The equipment base's data onto the item W, with the fader every item fades out with.
template <class W>
W& AddItem(engine::GameObject& root, const nlohmann::json& data) {
    // The component must exist before the read, because ReadEquipmentData fills it in place. The
    // root holds the component; the returned reference serves for further wiring.
    auto* item = root.AddComponent<W>();
    ReadEquipmentData(data, *item);
    root.AddComponent<Library::Effects::VorrItemsDOFader>();
    return *item;
}

template <class W>
W& AddCloseWeapon(engine::GameObject& root, const nlohmann::json& data) {
    // The same steps as AddItem, but through ReadCloseWeaponData, so a close weapon has to be
    // built here for its own data to be read.
    auto* weapon = root.AddComponent<W>();
    ReadCloseWeaponData(data, *weapon);
    root.AddComponent<Library::Effects::VorrItemsDOFader>();
    return *weapon;
}

void BuildBottleMachineGun(engine::GameObject& root, const nlohmann::json& data) {
    // This builder and BuildTubeGun share one reader and differ only in the component type, which
    // decides how the gun behaves.
    ReadBottleGunData(data, *root.AddComponent<BottleMachineGun>());
    root.AddComponent<Library::Effects::VorrItemsDOFader>();
}

void BuildTubeGun(engine::GameObject& root, const nlohmann::json& data) {
    ReadBottleGunData(data, *root.AddComponent<TubeGun>());
    root.AddComponent<Library::Effects::VorrItemsDOFader>();
}

void BuildCatapult(engine::GameObject& root, const nlohmann::json& data) {
    auto& catapult = AddItem<Catapult>(root, data);
    // Read with ReadField, not the optional form the other fields use: a catapult's data must name
    // its stone.
    engine::ReadField(data, "stoneTemplate", catapult.stoneTemplate);
    catapult.parent = engine::GameObject::Create("LaunchPoint", &root);
    // Without "launchPoint" the child stays at (0, 0), on the catapult's own origin.
    const auto at = ReadPoint(data, "launchPoint");
    catapult.parent->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

// A flying body with its sprite, its trail and its circle collider (a trigger unless "trigger" is false).
template <class P>
P& AddProjectile(engine::GameObject& root, const nlohmann::json& data) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // These values stand when the data leave a field out: an empty entry gives a body of mass 1
    // under normal gravity with a circle of radius 0.1.
    float mass = 1, gravityScale = 1, radius = 0.1f;
    engine::ReadOptionalField(data, "mass", mass);
    engine::ReadOptionalField(data, "gravityScale", gravityScale);
    engine::ReadOptionalField(data, "radius", radius);
    body->SetMass(mass);
    body->SetGravityScale(gravityScale);
    // Outside the simulation the body neither falls nor touches anything, so a new projectile
    // stays where it is put until simulation is turned on.
    body->SetSimulated(false);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    bool trigger = true; // a trigger does not push what it hits
    engine::ReadOptionalField(data, "trigger", trigger);
    collider->SetIsTrigger(trigger);
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    engine::ReadOptionalField(data, "sprite", sprite->sprite);
    engine::GameObject::Create("Trail", &root)->AddComponent<engine::TrailRenderer>();
    // P must offer colliderTr, throwSpeed and lifeTime. The last two are optional reads straight
    // into the component, so the defaults of P's own class hold when the data omit them.
    auto* projectile = root.AddComponent<P>();
    projectile->colliderTr = collider;
    engine::ReadOptionalField(data, "throwSpeed", projectile->throwSpeed);
    engine::ReadOptionalField(data, "lifeTime", projectile->lifeTime);
    return *projectile;
}

void BuildBottle(engine::GameObject& root, const nlohmann::json& data) { AddProjectile<Projectile>(root, data); }

void BuildStone(engine::GameObject& root, const nlohmann::json& data) {
    // The stone is a projectile with two sounds on top; flight, collider and sprite data are read
    // by AddProjectile from the same JSON object.
    auto& stone = AddProjectile<CatapultBomb>(root, data);
    engine::ReadOptionalField(data, "crashAudio", stone.crashAudio);
    engine::ReadOptionalField(data, "splashAudio", stone.splashAudio);
}

void BuildPaddle(engine::GameObject& root, const nlohmann::json& data) {
    auto& paddle = AddCloseWeapon<Paddle>(root, data);
    // at() throws when the key is missing, so a paddle's data must have a "zone" object. Its
    // fields are optional: the zone then sits at (0, 0) and measures 1 by 1.
    const auto& zoneData = data.at("zone");
    auto* zone = engine::GameObject::Create("Zone", &root);
    const auto at = ReadPoint(zoneData, "position");
    zone->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize(ReadPoint(zoneData, "size", {1, 1}));
    box->SetIsTrigger(true);
    // The zone's collider is on a child object, apart from the paddle, so the trigger component
    // there carries a pointer back to the weapon it serves.
    zone->AddComponent<PaddleTrigger>()->_base = &paddle;
}

void BuildSnakeTube(engine::GameObject& root, const nlohmann::json& data) {
    auto& tube = AddCloseWeapon<SnakeTube>(root, data);
    // The collider is looked up, not added, so it has to be on the root by the time AddCloseWeapon
    // returns.
    tube.Сollider = root.GetComponent<engine::Collider2D>();
    tube.effect = engine::GameObject::Create("SnakeEffect", &root);
    tube.effect->SetActive(false);
}

// The body of a thrown item, out of the simulation until the throw.
engine::Rigidbody2D* AddHeldBody(engine::GameObject& root, const nlohmann::json& data) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    float mass = 1;
    // Only the mass comes from the data; the gravity scale is left at the body's default, unlike
    // in AddProjectile.
    engine::ReadOptionalField(data, "mass", mass);
    body->SetMass(mass);
    body->SetSimulated(false);
    return body;
}

// The bomb in the creature's hand: a trigger circle on a body that waits out of the simulation.
void BuildBomb(engine::GameObject& root, const nlohmann::json& data) {
    auto& bomb = AddItem<Bomb>(root, data);
    bomb.rb = AddHeldBody(root, data);
    float radius = 0.2f;
    engine::ReadOptionalField(data, "radius", radius);
    bomb._collider = root.AddComponent<engine::CircleCollider2D>();
    bomb._collider->SetRadius(radius);
    bomb._collider->SetIsTrigger(true);
    engine::ReadOptionalField(data, "lifeTime", bomb.lifeTime);
    bomb.effect = AddEffect(root, "Burst");
    bomb.trail = engine::GameObject::Create("Trail", &root);
    bomb.trail->SetActive(false);
}

void BuildMine(engine::GameObject& root, const nlohmann::json& data) {
    auto& mine = AddItem<MinaBomb>(root, data);
    mine.rb = AddHeldBody(root, data);
    std::vector<engine::Vector2> points;
    // The outline is required, since a polygon has no sensible default shape, whereas the bomb's
    // circle falls back to radius 0.2.
    engine::ReadField(data, "outline", points);
    mine._collider2D = root.AddComponent<engine::PolygonCollider2D>();
    // The points are moved into the collider, so the local vector must not be read after this
    // line.
    mine._collider2D->SetPoints(std::move(points));
    mine._renderer = root.AddComponent<engine::SpriteRenderer>();
    engine::ReadOptionalField(data, "sprite", mine._renderer->sprite);
    engine::ReadOptionalField(data, "effect", mine.effect);
    engine::ReadOptionalField(data, "explosions", mine.explosions);
    engine::ReadOptionalField(data, "lifeTime", mine.lifeTime);
    mine.trail = engine::GameObject::Create("Trail", &root);
    mine.trail->SetActive(false);
}

// The umbrella's shield is a trigger on its own object, off until it opens.
void BuildUmbrella(engine::GameObject& root, const nlohmann::json& data) {
    auto& umbrella = AddItem<Umbrella>(root, data);
    // The animations come from the "skeleton" field of the same data object that AddItem has just
    // read.
    umbrella._skeletonAnimation = AddSkeleton(root, data);
    auto* shield = root.AddComponent<engine::BoxCollider2D>();
    shield->SetSize(ReadPoint(data, "shieldSize", {0.4f, 1.6f}));
    shield->SetOffset(ReadPoint(data, "shieldOffset"));
    shield->SetIsTrigger(true);
    // Disabled to agree with isUmbrellaOpen, which starts false. The two describe one state and
    // have to change together.
    shield->SetEnabled(false);
    umbrella._collider2D = shield;
    umbrella._effect = AddEffect(root, "CloseEffect");
    // Only the closing effect's object is hidden; the smoke's object stays active.
    umbrella._effect->Owner().SetActive(false);
    umbrella.smoke = AddEffect(root, "Smoke");
}

// The float hangs from the anchor on a spring; its own physics root leaves the item when the scene starts.
void BuildBobber(engine::GameObject& root, const nlohmann::json& data) {
    auto& bobber = AddItem<Bobber>(root, data);
    bobber.anchor = engine::GameObject::Create("Anchor", &root);
    auto* floatRoot = engine::GameObject::Create("BobberParent", &root);
    bobber.bobberParent = floatRoot;
    const auto at = ReadPoint(data, "floatPosition", {0.5f, -0.6f});
    // The offset goes on the parent, not on the float, so the float starts at its parent's origin:
    // by default 0.5 to the right of the item and 0.6 below it.
    floatRoot->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* floatObject = engine::GameObject::Create("Bobber", floatRoot);
    bobber.bobber = floatObject;
    // Weightless, so that it hangs on its spring without dragging the bath (which floats at gravity 0) down.
    float gravityScale = 0;
    engine::ReadOptionalField(data, "floatGravityScale", gravityScale);
    floatObject->AddComponent<engine::Rigidbody2D>()->SetGravityScale(gravityScale);
    auto* changer = floatObject->AddComponent<BobberMassChanger>();
    engine::ReadOptionalField(data, "massOnMainScene", changer->massOnMainScene);
    engine::ReadOptionalField(data, "massOnBattleScene", changer->massOnBattleScene);
    auto* collider = floatObject->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.1f);
    collider->SetIsTrigger(true);
    auto* spring = floatObject->AddComponent<engine::SpringJoint2D>();
    float frequency = 2, damping = 0.5f;
    engine::ReadOptionalField(data, "springFrequency", frequency);
    engine::ReadOptionalField(data, "springDamping", damping);
    // Only the spring's stiffness and damping are set here; the item receives the joint itself
    // through _connectedObjectJoint.
    spring->SetFrequency(frequency);
    spring->SetDampingRatio(damping);
    bobber._connectedObjectJoint = spring;
    // The ripple is a sibling of the float, so the float's swinging does not carry it along. The
    // item and the float's BobberEffect share this one particle system.
    auto* ripple = AddEffect(*floatRoot, "Ripple");
    bobber.ripple.ripple = ripple;
    floatObject->AddComponent<BobberEffect>()->ripple.ripple = ripple;
    bobber.lineRenderer = engine::GameObject::Create("Rope", &root)->AddComponent<engine::LineRenderer>();
}

} // namespace

void RegisterWeaponTemplates(engine::Templates& templates) {
    // The first name registered stands for the whole set: if it is present, nothing below runs, so
    // a repeated call changes nothing. Keep BRUSH first, or change the guard with it.
    if (templates.IsRegistered("Weapons/BRUSH")) return;
    templates.Register("Weapons/BRUSH",
                       [](engine::GameObject& root, const nlohmann::json& data) { AddCloseWeapon<Brush>(root, data); });
    templates.Register("Weapons/MOP",
                       [](engine::GameObject& root, const nlohmann::json& data) { AddCloseWeapon<Mop>(root, data); });
    templates.Register("Weapons/PADDLE", BuildPaddle);
    templates.Register("Weapons/SNAKE_TUBE", BuildSnakeTube);
    // Both names get the same builder, so these guns can differ only through the data supplied for
    // each name.
    for (const char* name : {"Weapons/BOTTLE_MACHINE_GUN", "Weapons/BOTTLE_GUN"})
        templates.Register(name, BuildBottleMachineGun);
    for (const char* name : {"Weapons/TEST_TUBE_GUN", "Weapons/BOW"}) templates.Register(name, BuildTubeGun);
    templates.Register("Weapons/CATAPULT", BuildCatapult);
    templates.Register("Weapons/Bottle", BuildBottle);
    templates.Register("Weapons/CatapultStone", BuildStone);
    templates.Register("Weapons/BOMB_ILLNESS", BuildBomb);
    templates.Register("Weapons/MINA_BOMB", BuildMine);
    templates.Register("Weapons/UMBRELLA", BuildUmbrella);
    templates.Register("Weapons/BOBBER", BuildBobber);
    // The component is spelled Lifebouy and the template LIFEBUOY; the registered string is what
    // lookups must match.
    templates.Register("Weapons/LIFEBUOY",
                       [](engine::GameObject& root, const nlohmann::json& data) { AddItem<Lifebouy>(root, data); });
    templates.Register("Weapons/FLOAT_BELT",
                       [](engine::GameObject& root, const nlohmann::json& data) { AddItem<FloatBelt>(root, data); });
    // The effects the items copy are plain objects with a particle system in the headless engine.
    for (const char* name : {"Effects/CloseHit", "Effects/MineSplash", "Effects/MineExplosion"})
        templates.Register(
            name, [](engine::GameObject& root, const nlohmann::json&) { root.AddComponent<engine::ParticleSystem>(); });
}

} // namespace App::Battle
