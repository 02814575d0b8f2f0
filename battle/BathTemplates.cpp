/*
 * Registers one template per bath in the settings, all built from a single layout read from the
 * bath data file. Each registered function keeps its own copy of that layout plus the bath's name,
 * which doubles as the sprite name. When a template is built, Build sets up the physics body and
 * the hub first, then hangs the mounts, special parents, line end, effect view and creature under
 * the root. The hub receives plain pointers to those pieces, while the objects themselves belong
 * to the root's tree.
 */
#include "battle/BathTemplates.h"

#include <string>
#include <vector>

#include "battle/BathEffectController.h"
#include "battle/BathFastenersHandler.h"
#include "battle/DamageHandler.h"
#include "battle/VorrelSkin.h"
#include "battle/fasteners/Fastener.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"

namespace App::Battle {
namespace {

// A mount as the bath's author placed it: its action type and its place on the bath.
struct MountPlace {
    SetupsScript::WeaponActionType actionType = SetupsScript::WeaponActionType::NONE;
    engine::Vector2 position; // on the bath

    // Ties the JSON keys to the members, so a key renamed here must be renamed in the data file
    // too.
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("actionType", &MountPlace::actionType),
                                  engine::Field("position", &MountPlace::position));
    }
};

// A special parent of one weapon kind (the heal item, the umbrella, the snake tube).
struct SpecialPlace {
    SetupsScript::WeaponType kind = SetupsScript::WeaponType::NONE;
    engine::Vector2 position;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("kind", &SpecialPlace::kind),
                                  engine::Field("position", &SpecialPlace::position));
    }
};

// The sprite shown on mounts of one action type.
struct MountIcon {
    SetupsScript::WeaponActionType actionType = SetupsScript::WeaponActionType::NONE;
    std::string sprite;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("actionType", &MountIcon::actionType),
                                  engine::Field("sprite", &MountIcon::sprite));
    }
};

// The layout shared by all bath templates; only the sprite differs from one bath to another.
struct BathShape {
    // Width and height serve twice: as the collider's size and as the scale of the bath's picture,
    // so the two stay in step.
    float width = 0;
    float height = 0;
    float gravityScale = 1;
    std::vector<std::string> takeDamageSFX;
    std::vector<MountPlace> mounts; // in the author's order: every scan of the mounts follows it
    std::vector<SpecialPlace> specialParents;
    std::vector<MountIcon> icons;
    engine::Vector2 lineEnd; // where the other side's aiming lines end

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("width", &BathShape::width), engine::Field("height", &BathShape::height),
            engine::Field("gravityScale", &BathShape::gravityScale),
            engine::Field("takeDamageSFX", &BathShape::takeDamageSFX), engine::Field("mounts", &BathShape::mounts),
            engine::Field("specialParents", &BathShape::specialParents), engine::Field("icons", &BathShape::icons),
            engine::Field("lineEnd", &BathShape::lineEnd));
    }
};

// The position is local to the parent, so the child moves along with the bath; z is 0, level with
// the parent.
engine::GameObject* PlaceChild(const char* name, engine::GameObject& parent, engine::Vector2 at) {
    auto* child = engine::GameObject::Create(name, &parent);
    child->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return child;
}

// Makes one mount with its icon, backing sprite and glue objects, and adds it to the hub. The
// hub's _weaponSetup must already be set, because the mount copies the pointer here and is not
// told of a later change.
void BuildMount(engine::GameObject& root, BathFastenersHandler& hub, const BathShape& shape, const MountPlace& place) {
    auto* object = PlaceChild("Fastener", root, place.position);
    auto* mount = object->AddComponent<Fastener>();
    mount->_setup = hub._weaponSetup;
    mount->_actionType = place.actionType;
    mount->fastenerRenderer = object->AddComponent<engine::SpriteRenderer>();
    // Each mount gets the full icon list, not just the entry of its own action type. The list, the
    // action type and the renderer are filled in before ValidateIcon runs; keep that order.
    for (const auto& icon : shape.icons) mount->_iconses.push_back({icon.actionType, icon.sprite});
    mount->ValidateIcon();
    mount->parent = engine::GameObject::Create("Parent", object);
    mount->parent->AddComponent<engine::SpriteRenderer>()->color.a = 0; // the backing sprite, shown under long guns
    mount->fastenerBlocker = engine::GameObject::Create("Glue", object);
    // The glue object exists from the start but is inactive, so a new mount shows none.
    mount->fastenerBlocker->SetActive(false);
    // Appending here is what gives the hub the data's order, since Build calls this once per mount
    // in that order.
    hub._fasteners.push_back(mount);
}

// Assembles a whole bath under an empty root. The hub comes before the mounts and special parents
// because both are stored in its lists.
void Build(engine::GameObject& root, const BathShape& shape, const std::string& sprite) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(shape.gravityScale);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({shape.width, shape.height});
    auto* fasteners = root.AddComponent<BathFastenersHandler>();
    fasteners->bathRigidbody = body;
    // Only the address is kept, so the loaded settings object has to outlive every bath built from
    // it.
    fasteners->_weaponSetup = &engine::Settings::Load<SetupsScript::WeaponSetup>();
    fasteners->waves = engine::GameObject::Create("Waves", &root);
    // The bath's picture, named as the bath, covering its body.
    auto* look = engine::GameObject::Create("Sprite", &root);
    // The scale sits on a child of its own because scaling the root would stretch the mounts and
    // the other children as well. With a width of 4 and a height of 2, a sprite one unit in size
    // becomes 4 by 2, the same as the collider.
    look->GetTransform().SetLocalScale({shape.width, shape.height, 1});
    fasteners->bathRenderer = look->AddComponent<engine::SpriteRenderer>();
    fasteners->bathRenderer->sprite = sprite;
    root.AddComponent<DamageHandler>()->takeDamageSFX = shape.takeDamageSFX;
    for (const auto& place : shape.mounts) BuildMount(root, *fasteners, shape, place);
    for (const auto& place : shape.specialParents)
        fasteners->parentsForWeapons.push_back({place.kind, PlaceChild("SpecialParent", root, place.position)});
    fasteners->lineRendererEndPos = PlaceChild("LineEnd", root, shape.lineEnd);
    // The effect view sits two levels below the bath, whose layer tells its side.
    auto* view = engine::GameObject::Create("View", &root);
    auto* effects = engine::GameObject::Create("Effects", view);
    auto* effect = effects->AddComponent<BathEffectController>();
    auto* mould = engine::GameObject::Create("Mould", effects)->AddComponent<engine::Image>();
    // White with zero alpha: the image is in place but invisible until something raises its alpha.
    mould->SetColor({1, 1, 1, 0});
    // Without this the invisible image could take pointer input meant for what lies behind it.
    mould->SetRaycastTarget(false);
    effect->plesen = mould;
    // The creature in the bath, wearing its skin.
    engine::GameObject::Create("Vorr", &root)->AddComponent<engine::SkeletonAnimation>();
    // Added last, when the creature's skeleton object is already in the tree.
    root.AddComponent<VorrelSkin>();
}

} // namespace

// The data file is read once, before the loop, however many baths there are.
void RegisterBathTemplates(engine::Templates& templates, const SetupsScript::BathSetup& baths) {
    const auto path = engine::Templates::PathOf("Bath");
    const auto shape =
        engine::ReadingDataFile(path, [&] { return engine::ReadValue<BathShape>(engine::ReadDataFile(path)); });
    for (const auto& view : baths._bathContainer) {
        // A name that is already registered keeps its first builder, so a second call, or two rows
        // naming the same bath object, adds nothing.
        if (templates.IsRegistered(view.BathObject())) continue;
        // The shape and the name are captured by value, because the builder is used after this
        // function and its locals are gone. The JSON argument is ignored.
        templates.Register(view.BathObject(),
                           [shape, sprite = view.BathObject()](engine::GameObject& root, const nlohmann::json&) {
                               Build(root, shape, sprite);
                           });
    }
}

} // namespace App::Battle
