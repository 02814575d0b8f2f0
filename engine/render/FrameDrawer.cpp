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
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float INVISIBLE = 0.5f / 255; // alpha that rounds to nothing
constexpr int ELLIPSE_POINTS = 40;
constexpr int CORNER_POINTS = 6;
constexpr float CORNER_RADIUS = 0.22f; // of the shorter side

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color Tint(Color look, Color tint) { return {look.r * tint.r, look.g * tint.g, look.b * tint.b, look.a * tint.a}; }

SDL_Color ToSdl(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// The outline of a shape in the unit square (u right, v up), first point its middle for a fan.
std::vector<Vector2> Outline(SpriteShape shape, Vector2 size) {
    std::vector<Vector2> points{{0.5f, 0.5f}};
    switch (shape) {
    case SpriteShape::RECT: points.insert(points.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}); break;
    case SpriteShape::DIAMOND: points.insert(points.end(), {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}); break;
    case SpriteShape::ELLIPSE:
        for (int i = 0; i < ELLIPSE_POINTS; ++i) {
            const float a = 2 * 3.14159265f * static_cast<float>(i) / ELLIPSE_POINTS;
            points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        break;
    case SpriteShape::ROUNDED: {
        // Round corners of one radius in pixels, whatever the rectangle's proportions.
        const float radius = CORNER_RADIUS * std::min(size.x, size.y);
        if (radius <= 0) return Outline(SpriteShape::RECT, size);
        const Vector2 r{radius / size.x, radius / size.y};
        const Vector2 centres[4] = {{1 - r.x, 1 - r.y}, {r.x, 1 - r.y}, {r.x, r.y}, {1 - r.x, r.y}};
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= CORNER_POINTS; ++i) {
                const float a = 3.14159265f / 2 * (static_cast<float>(corner) + static_cast<float>(i) / CORNER_POINTS);
                points.push_back({centres[corner].x + r.x * std::cos(a), centres[corner].y + r.y * std::sin(a)});
            }
        break;
    }
    }
    return points;
}

} // namespace

FrameDrawer::DisplaySettings FrameDrawer::LoadDisplaySettings() {
    const std::string path = ContentPath("engine/display.json");
    const auto json = ReadDataFile(path);
    return ReadingDataFile(path, [&] {
        DisplaySettings settings;
        ReadField(json, "font", settings.font);
        ReadField(json, "background", settings.background);
        return settings;
    });
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer)
    : _renderer(renderer), _display(LoadDisplaySettings()), _looks(SpriteLooks::Load(SpriteLooks::DefaultPath())),
      _text(renderer, _display.font) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SDL_FPoint FrameDrawer::ToPixels(Vector2 screen) const {
    return {screen.x * _scale.x, _outputHeight - screen.y * _scale.y};
}

SDL_FRect FrameDrawer::ToPixels(const Rect& screen) const {
    return {screen.x * _scale.x, _outputHeight - (screen.y + screen.height) * _scale.y, screen.width * _scale.x,
            screen.height * _scale.y};
}

void FrameDrawer::Collect(const GameObject& object, const Canvas* sorting, std::optional<Rect> clip) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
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
    _scale = {static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y};
    _outputHeight = static_cast<float>(height);

    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color background = ToSdl(_display.background, 1);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);

    _items.clear();
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) Collect(*root, nullptr, std::nullopt);
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.sortOrder < b.sortOrder; });
    for (const auto& item : _items) {
        const float alpha = CanvasGroup::EffectiveAlpha(item.graphic->Owner());
        if (alpha <= INVISIBLE || !item.graphic->GetComponent<RectTransform>()) continue;
        SetClip(item.clip);
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, alpha);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, alpha, item.clip);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _text.EndFrame();
}

void FrameDrawer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_FRect f = ToPixels(*clip);
    const int left = static_cast<int>(std::lround(f.x)), top = static_cast<int>(std::lround(f.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::lround(f.x + f.w)) - left,
                          static_cast<int>(std::lround(f.y + f.h)) - top};
    SDL_RenderSetClipRect(_renderer, &pixels);
}

void FrameDrawer::DrawImage(const Image& image, float groupAlpha) {
    auto corners = image.GetComponent<RectTransform>()->ScreenCorners(); // bl, tl, tr, br
    const float fill = image.FillAmount();
    corners[2] = Vector2::Lerp(corners[1], corners[2], fill);
    corners[3] = Vector2::Lerp(corners[0], corners[3], fill);
    const SpriteLook* look = image.Sprite().empty() ? nullptr : &_looks.Find(image.Sprite());
    const Color color = look ? Tint(look->color, image.GetColor()) : image.GetColor();
    if (color.a * groupAlpha <= INVISIBLE) return;
    Fill(look ? look->shape : SpriteShape::RECT, {corners.begin(), corners.end()},
         {color.r, color.g, color.b, color.a * groupAlpha});
    if (look && !look->label.empty()) {
        Rect bounds = image.GetComponent<RectTransform>()->ScreenRect();
        _text.DrawLabel(look->label, look->labelColor, ToPixels(bounds), groupAlpha * image.GetColor().a);
    }
}

void FrameDrawer::Fill(SpriteShape shape, const std::vector<Vector2>& quad, Color color) {
    const SDL_Color sdlColor = ToSdl(color, 1);
    const Vector2 origin = quad[0], across = quad[3] - quad[0], up = quad[1] - quad[0];
    if (shape == SpriteShape::RECT && across.y == 0 && up.x == 0) {
        // Upright rectangles (most of a screen) take the renderer's fast path.
        const SDL_FPoint a = ToPixels(origin), b = ToPixels(quad[2]);
        const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        SDL_SetRenderDrawColor(_renderer, sdlColor.r, sdlColor.g, sdlColor.b, sdlColor.a);
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    // The unit square mapped onto the quad: u along the bottom edge, v up the left one.
    const auto outline = Outline(shape, {across.Magnitude() * _scale.x, up.Magnitude() * _scale.y});
    _vertices.clear();
    _indices.clear();
    for (const auto& p : outline) _vertices.push_back({ToPixels(origin + across * p.x + up * p.y), sdlColor, {0, 0}});
    const int rim = static_cast<int>(outline.size()) - 1;
    for (int i = 0; i < rim; ++i) _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

void FrameDrawer::DrawText(const Text& text, float groupAlpha, const std::optional<Rect>& masks) {
    const auto& rect = *text.GetComponent<RectTransform>();
    const float localHeight = rect.LocalRect().height;
    if (localHeight <= 0 || text.GetText().empty()) return;
    const auto corners = rect.ScreenCorners();
    const float scale = Vector2::Distance(corners[0], corners[1]) / localHeight;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale * _scale.y));
    Color base = text.GetColor();
    const float alpha = base.a * groupAlpha;
    base.a = 1;
    const Rect shown = rect.ScreenRect();
    // Text never spills out of its rectangle (nor out of the masks above it).
    SetClip(masks ? Intersect(*masks, shown) : shown);
    _text.Draw(ParseRichText(text.GetText(), base), pixelSize, ToPixels(shown), alpha);
}

} // namespace engine
