/*
 * Paints a frame back to front: background, world, then UI. The UI takes two passes: Collect
 * flattens the object trees into _items, handing the sorting canvas and the mask clip down from
 * parent to child, and Draw sorts that list and paints it. _pixels is set anew at the start of
 * Draw, and the later conversions from screen to output pixels depend on it. The renderer's clip
 * rectangle is shared state that Draw clears at both ends.
 */
#include "engine/render/FrameDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/ColorField.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float INVISIBLE = 0.5f / 255; // alpha that rounds to nothing

// Rectangles that do not meet give a size of 0, not a negative one: spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

FrameDrawer::DisplaySettings FrameDrawer::LoadDisplaySettings() {
    const std::string path = ContentPath("engine/display.json");
    const auto json = ReadDataFile(path);
    return ReadingDataFile(path, [&] {
        DisplaySettings settings;
        ReadField(json, "font", settings.font);
        ReadField(json, "background", settings.background);
        ReadOptionalField(json, "sortingLayers", settings.sortingLayers);
        return settings;
    });
}

// Members are built in the order the class declares them, not the order listed here. _display must
// stay declared before _text and _world, and _world after the painters and looks it is given.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer)
    : _renderer(renderer), _display(LoadDisplaySettings()), _looks(SpriteLooks::Load(SpriteLooks::DefaultPath())),
      _text(renderer, _display.font), _shapes(renderer), _world(_shapes, _text, _looks, _display.sortingLayers) {}

// An inactive object or a disabled canvas leaves out its whole subtree. Without a canvas above, an
// object's graphics are skipped but its children are still visited, since one of them may hold a
// canvas. The clip is passed by value, so a mask does not reach its siblings.
void FrameDrawer::Collect(const GameObject& object, const Canvas* sorting, std::optional<Rect> clip) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        // A nested canvas that does not override sorting leaves its graphics at the outer canvas's
        // order.
        if (!sorting || canvas->OverrideSorting()) sorting = canvas;
    }
    if (sorting)
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled()) _items.push_back({sorting->SortOrder(), graphic, clip});
    // A mask clips what is below it, not its own graphic.
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled())
        if (auto* rect = object.GetComponent<RectTransform>()) {
            const Rect shown = rect->ScreenRect();
            clip = clip ? Intersect(*clip, shown) : shown;
        }
    for (auto* child : object.Children()) Collect(*child, sorting, clip);
}

void FrameDrawer::Draw() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const Vector2 screen = Screen::Get().Size();
    // An output of 1920x1080 over a screen of 960x540 gives a scale of 2 on both axes. The output
    // height goes along because screen y runs up from the bottom while SDL's runs down from the
    // top.
    _pixels = {{static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y},
               static_cast<float>(height)};

    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color background = ToSdlColor(_display.background);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    _world.Draw(_pixels);

    _items.clear();
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) Collect(*root, nullptr, std::nullopt);
    // The sort must be stable: Collect adds parents before children, and an unstable sort could
    // put a parent over its own child at equal order.
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.sortOrder < b.sortOrder; });
    for (const auto& item : _items) {
        const float alpha = CanvasGroup::EffectiveAlpha(item.graphic->Owner());
        // DrawImage and DrawText use the RectTransform without checking it, so graphics that lack
        // one have to be dropped here.
        if (alpha <= INVISIBLE || !item.graphic->GetComponent<RectTransform>()) continue;
        // Set anew for each item, because DrawText narrows the clip to its own rectangle and the
        // next item must not inherit that.
        SetClip(item.clip);
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, alpha);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, text->GetText(), static_cast<float>(text->FontSize()), alpha, item.clip);
        else if (auto* rich = dynamic_cast<const RichText*>(item.graphic))
            DrawText(*rich, rich->GetText(), rich->FontSize(), alpha, item.clip);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _text.EndFrame();
}

void FrameDrawer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_FRect f = _pixels(*clip);
    // Rounds the edges rather than the size, so that neighbouring clips share a border. With x =
    // 10.4 and w = 10.2 the edges are 10 and 21, giving a width of 11; a neighbour starting at
    // 20.6 also begins at 21.
    const int left = static_cast<int>(std::lround(f.x)), top = static_cast<int>(std::lround(f.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::lround(f.x + f.w)) - left,
                          static_cast<int>(std::lround(f.y + f.h)) - top};
    SDL_RenderSetClipRect(_renderer, &pixels);
}

void FrameDrawer::DrawImage(const Image& image, float groupAlpha) {
    auto corners = image.GetComponent<RectTransform>()->ScreenCorners(); // bl, tl, tr, br
    // A slider's own image is its bar: filled from the left to its value.
    const auto* slider = image.GetComponent<Slider>();
    // A 200 wide bar with fill amount 1 and slider value 0.25 is drawn 50 wide. Moving the right
    // corners toward the left ones, instead of cutting a width, also works on a rotated image.
    const float fill = image.FillAmount() * (slider ? std::clamp(slider->NormalizedValue(), 0.0f, 1.0f) : 1);
    corners[2] = Vector2::Lerp(corners[1], corners[2], fill);
    corners[3] = Vector2::Lerp(corners[0], corners[3], fill);
    const SpriteLook* look = image.Sprite().empty() ? nullptr : &_looks.Find(image.Sprite());
    const Color color = look ? Tint(look->color, image.GetColor()) : image.GetColor();
    // Returns before the label as well, so a sprite whose tinted colour is invisible shows no
    // label either.
    if (color.a * groupAlpha <= INVISIBLE) return;
    _shapes.Fill(look ? look->shape : SpriteShape::RECT,
                 {_pixels(corners[0]), _pixels(corners[1]), _pixels(corners[2]), _pixels(corners[3])},
                 ToSdlColor(color, groupAlpha));
    if (look && !look->label.empty()) {
        // The label is laid out in the full rectangle, not the filled part, so it stays put while
        // a bar fills.
        Rect bounds = image.GetComponent<RectTransform>()->ScreenRect();
        _text.DrawLabel(look->LabelOn(image.Sprite()), look->labelColor, _pixels(bounds),
                        groupAlpha * image.GetColor().a);
    }
}

void FrameDrawer::DrawText(const Graphic& label, const std::string& text, float fontSize, float groupAlpha,
                           const std::optional<Rect>& masks) {
    const auto& rect = *label.GetComponent<RectTransform>();
    const float localHeight = rect.LocalRect().height;
    // A height of 0 would otherwise be a divisor in the scale below.
    if (localHeight <= 0 || text.empty()) return;
    const auto corners = rect.ScreenCorners();
    // The left edge's length on screen over its local height gives the transform's scale. A local
    // height of 50 shown 100 tall gives 2; font size 14 with an output scale of 2 then becomes 56
    // pixels.
    const float scale = Vector2::Distance(corners[0], corners[1]) / localHeight;
    const int pixelSize = static_cast<int>(std::lround(fontSize * scale * _pixels.scale.y));
    Color base = label.GetColor();
    const float alpha = base.a * groupAlpha;
    // The label's alpha is already in the value handed to the painter, so the base colour is made
    // opaque to keep it from being carried twice.
    base.a = 1;
    const Rect shown = rect.ScreenRect();
    // Text never spills out of its rectangle (nor out of the masks above it).
    SetClip(masks ? Intersect(*masks, shown) : shown);
    _text.Draw(ParseRichText(text, base), pixelSize, _pixels(shown), alpha);
}

} // namespace engine
