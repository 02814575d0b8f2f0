#include "battle/BathTemplates.h"

#include "battle/BathFastenersHandler.h"
#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/BathSetup.h"

namespace App::Battle {
namespace {

struct BathShape {
    float width = 0;
    float height = 0;
    float gravityScale = 1;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("width", &BathShape::width), engine::Field("height", &BathShape::height),
                                  engine::Field("gravityScale", &BathShape::gravityScale));
    }
};

void Build(engine::GameObject& root, const BathShape& shape) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(shape.gravityScale);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({shape.width, shape.height});
    auto* fasteners = root.AddComponent<BathFastenersHandler>();
    fasteners->bathRigidbody = body;
    fasteners->waves = engine::GameObject::Create("Waves", &root);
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
