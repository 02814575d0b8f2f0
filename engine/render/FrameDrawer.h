#pragma once
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/render/ScreenPixels.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/TextPainter.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Image;

// Draws the current engine's frame from its model into an SDL renderer, and changes nothing in
// it: the background, the world through the main camera (WorldDrawer), then each canvas in its
// sort order (at equal order, hierarchy order), its elements in the order the pointer system
// stacks them (children over their parent, later siblings over earlier ones). Images are their
// sprite's look (SpriteLooks) tinted by their colour, cut to their fill amount from the left (on a
// slider's own object also to the slider's value: the slider's bar);
// texts and rich-text labels are drawn at their size and colour with their rich-text colours;
// canvas groups' alpha fades both, masks clip what is below them. The screen (Screen's size,
// origin bottom-left) is stretched over the renderer's output.
//
// The looks come from the content folder: engine/sprites.json (SpriteLooks) and
// engine/display.json ({"font": "<.ttf file>", "background": "#RRGGBB", "sortingLayers":
// ["Background", "Default", ...]}), the sorting layers of the world from the back (optional).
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
        std::vector<std::string> sortingLayers{"Default"};
    };
    static DisplaySettings LoadDisplaySettings();

    void Collect(const GameObject& object, const Canvas* sorting, std::optional<Rect> clip);
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Graphic& label, const std::string& text, float fontSize, float alpha,
                  const std::optional<Rect>& masks);
    void SetClip(const std::optional<Rect>& clip);

    SDL_Renderer* _renderer;
    DisplaySettings _display;
    SpriteLooks _looks;
    TextPainter _text;
    ShapePainter _shapes;
    WorldDrawer _world;
    std::vector<Item> _items;
    ScreenPixels _pixels;
};

} // namespace engine
