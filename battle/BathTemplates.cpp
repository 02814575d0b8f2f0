#include "battle/BathTemplates.h"

#include <string>
#include <vector>

#include "battle/BathEffectController.h"
#include "battle/BathFastenersHandler.h"
#include "battle/DamageHandler.h"
#include "battle/VorrelSkin.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "garage/BathSetup.h"

namespace App::Battle {
namespace {

struct BathShape {
    float width = 0;
    float height = 0;
    float gravityScale = 1;
    std::vector<std::string> takeDamageSFX;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("width", &BathShape::width), engine::Field("height", &BathShape::height),
                                  engine::Field("gravityScale", &BathShape::gravityScale),
                                  engine::Field("takeDamageSFX", &BathShape::takeDamageSFX));
    }
};

void Build(engine::GameObject& root, const BathShape& shape) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(shape.gravityScale);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({shape.width, shape.height});
    auto* fasteners = root.AddComponent<BathFastenersHandler>();
    fasteners->bathRigidbody = body;
    fasteners->waves = engine::GameObject::Create("Waves", &root);
    root.AddComponent<DamageHandler>()->takeDamageSFX = shape.takeDamageSFX;
    // The effect view sits two levels below the bath, whose layer tells its side.
    auto* view = engine::GameObject::Create("View", &root);
    auto* effects = engine::GameObject::Create("Effects", view);
    auto* effect = effects->AddComponent<BathEffectController>();
    auto* mould = engine::GameObject::Create("Mould", effects)->AddComponent<engine::Image>();
    mould->SetColor({1, 1, 1, 0});
    mould->SetRaycastTarget(false);
    effect->plesen = mould;
    // The creature in the bath, wearing its skin.
    engine::GameObject::Create("Vorr", &root)->AddComponent<engine::SkeletonAnimation>();
    root.AddComponent<VorrelSkin>();
}

} // namespace

void RegisterBathTemplates(engine::Templates& templates, const SetupsScript::BathSetup& baths) {
    const auto path = engine::Templates::PathOf("Bath");
    const auto shape = engine::ReadingDataFile(path, [&] { return engine::ReadValue<BathShape>(engine::ReadDataFile(path)); });
    for (const auto& view : baths._bathContainer) {
        if (templates.IsRegistered(view.BathObject())) continue;
        templates.Register(view.BathObject(), [shape](engine::GameObject& root, const nlohmann::json&) { Build(root, shape); });
    }
}

} // namespace App::Battle
