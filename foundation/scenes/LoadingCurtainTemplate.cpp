/*
 * Builds the curtain's object tree from JSON and connects it to a LoadingCurtain. BuildCurtain
 * reads the data into local values first, then makes the root's components and the children, and
 * last adds the LoadingCurtain and fills its pointers. AddImage builds on AddRect, so the images
 * and the bare end marker are placed by the same rule. Registration only stores BuildCurtain under
 * the template's name.
 */
#include "foundation/scenes/LoadingCurtainTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadingCurtain.h"

namespace CodeBase::Infrastructure {
namespace {

// A pair of numbers as the JSON holds it, used for both positions and sizes; Fields ties each key
// to its member.
struct Point {
    float x = 0;
    float y = 0;
    engine::Vector2 Vector() const { return {x, y}; }
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("x", &Point::x), engine::Field("y", &Point::y));
    }
};

// Describes one image. Scale and alpha may be left out, and their defaults of 1 then give normal
// size and full opacity.
struct ImageData {
    std::string sprite;
    Point position;
    Point size;
    float scale = 1;
    float alpha = 1;

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("sprite", &ImageData::sprite), engine::Field("position", &ImageData::position),
            engine::Field("size", &ImageData::size), engine::OptionalField("scale", &ImageData::scale),
            engine::OptionalField("alpha", &ImageData::alpha));
    }
};

// Makes a child of `parent` and returns its rect. The anchors stay at the engine's default, so
// positions of rects made here under one parent can be compared.
engine::RectTransform& AddRect(const std::string& name, engine::GameObject& parent, Point position) {
    auto& rect = *engine::RectTransform::Create(name, &parent)->GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(position.Vector());
    return rect;
}

engine::Image& AddImage(const std::string& name, engine::GameObject& parent, const ImageData& data) {
    auto& rect = AddRect(name, parent, data.position);
    rect.SetSizeDelta(data.size.Vector());
    rect.GetTransform().SetLocalScale({data.scale, data.scale, data.scale});
    auto& image = *rect.Owner().AddComponent<engine::Image>();
    image.SetSprite(data.sprite);
    engine::Color color = image.GetColor();
    // Only the alpha is replaced; red, green and blue stay as the new image has them.
    color.a = data.alpha;
    image.SetColor(color);
    return image;
}

void BuildCurtain(engine::GameObject& root, const nlohmann::json& data) {
    int sortOrder = 0;
    bool blocksRaycasts = true;
    std::string backgroundSprite;
    ImageData logoData, blickData;
    Point blickEnd; // the anchored position the highlight travels to
    engine::ReadField(data, "sortOrder", sortOrder);
    engine::ReadField(data, "blocksRaycasts", blocksRaycasts);
    engine::ReadField(data, "background", backgroundSprite);
    engine::ReadField(data, "logo", logoData);
    engine::ReadField(data, "blick", blickData);
    engine::ReadField(data, "endObjectForBlick", blickEnd);

    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(blocksRaycasts);

    auto& background = AddRect("Background", root, {});
    // Anchors on the parent's opposite corners with a size delta of zero stretch the background
    // over the whole root, whatever the screen size.
    background.SetAnchors({0, 0}, {1, 1});
    background.SetSizeDelta({0, 0});
    background.Owner().AddComponent<engine::Image>()->SetSprite(backgroundSprite);

    auto& logo = AddImage("Logo", root, logoData);
    auto& blick = AddImage("Blick", root, blickData);
    // Has no image: only its anchored position is used, as the target of the sweep. It shares the
    // highlight's parent and anchors, so the highlight ends exactly on it.
    auto& end = AddRect("BlickEnd", root, blickEnd);

    auto* curtain = root.AddComponent<LoadingCurtain>();
    // These pointers must be set before the curtain's Start, which already writes to `Curtain`;
    // its Awake uses none of them.
    curtain->Curtain = group;
    curtain->logo = &logo;
    curtain->blick = &blick;
    // The same object as `blick`: the sweep moves this rect while the alpha tween works on the
    // image.
    curtain->blickTr = blick.GetComponent<engine::RectTransform>();
    curtain->endObjectForBlick = &end;
}

} // namespace

void RegisterLoadingCurtainTemplate(engine::Templates& templates) {
    templates.Register(LOADING_CURTAIN_TEMPLATE, BuildCurtain);
}

} // namespace CodeBase::Infrastructure
