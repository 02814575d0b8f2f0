#pragma once
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Image;
class Text;

// Draws the current engine's frame from its model into an SDL renderer, and changes nothing in
// it: the background, then each canvas in its sort order (at equal order, hierarchy order), its
// elements in the order the pointer system stacks them (children over their parent, later
// siblings over earlier ones). Images are their sprite's look (SpriteLooks) tinted by their
// colour, cut to their fill amount from the left; texts are drawn at their size and colour with
// their rich-text colours; canvas groups' alpha fades both, masks clip what is below them.
// The screen (Screen's size, origin bottom-left) is stretched over the renderer's output.
//
// The looks come from the content folder: engine/sprites.json (SpriteLooks) and
// engine/display.json ({"font": "<.ttf file>", "background": "#RRGGBB"}).
class FrameDrawer {
public:
    // A missing or malformed data file is a DataError; a font that cannot be opened a runtime_error.
    explicit FrameDrawer(SDL_Renderer* renderer);

    void Draw();

private:
    struct Item {
        int sortOrder;
        const Graphic* graphic;
        std::optional<Rect> clip; // screen pixels
    };
    struct DisplaySettings {
        std::string font;
        Color background;
    };
    static DisplaySettings LoadDisplaySettings();

    void Collect(const GameObject& object, const Canvas* sorting, std::optional<Rect> clip);
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float alpha, const std::optional<Rect>& masks);
    void Fill(SpriteShape shape, const std::vector<Vector2>& quad, Color color);
    void SetClip(const std::optional<Rect>& clip);
    SDL_FPoint ToPixels(Vector2 screen) const;
    SDL_FRect ToPixels(const Rect& screen) const;

    SDL_Renderer* _renderer;
    DisplaySettings _display;
    SpriteLooks _looks;
    TextPainter _text;
    std::vector<Item> _items;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    Vector2 _scale{1, 1};    // renderer pixels per screen pixel
    float _outputHeight = 0; // renderer pixels
};

} // namespace engine
