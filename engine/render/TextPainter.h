#pragma once
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/RichText.h"

namespace engine {

// Draws labels with SDL_ttf into one renderer: the text wrapped at spaces to the box's width (and
// at line breaks), each line centred, the block centred in the box (or from its top when taller). Laid-out labels are
// kept as textures while they are drawn, so a still screen costs only copies; EndFrame frees those that were not drawn
// for a while. Boxes are in the renderer's pixels (origin top-left).
class TextPainter {
public:
    static constexpr int MAX_PIXEL_SIZE = 400;
    static constexpr int MIN_PIXEL_SIZE = 4; // smaller text is not drawn
    static constexpr int KEEP_FRAMES = 120;  // an unused layout lives this many frames

    // A font that cannot be opened throws std::runtime_error naming the file.
    TextPainter(SDL_Renderer* renderer, std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Draw(const std::vector<TextRun>& runs, int pixelSize, const SDL_FRect& box, float alpha);
    // Unwrapped (but at line breaks), the block centred on the point.
    void DrawAt(const std::vector<TextRun>& runs, int pixelSize, SDL_FPoint centre, float alpha);
    // One line, as large as fits the box (at most about two fifths of its height).
    void DrawLabel(const std::string& text, Color color, const SDL_FRect& box, float alpha);
    void EndFrame();

private:
    struct Piece {
        SDL_Texture* texture;
        SDL_FRect place; // from the block's top-left
    };
    struct Layout {
        std::vector<Piece> pieces;
        float width = 0, height = 0;
        long lastFrame = 0;
    };

    TTF_Font& FontOf(int pixelSize);
    const Layout& LayoutOf(const std::vector<TextRun>& runs, int pixelSize, float wrapWidth);
    void Place(const Layout& layout, const SDL_FRect& box, float alpha);
    Layout Lay(const std::vector<TextRun>& runs, TTF_Font& font, float wrapWidth);
    static void Free(Layout& layout);

    SDL_Renderer* _renderer;
    std::string _fontFile;
    std::map<int, TTF_Font*> _fonts;
    std::map<std::string, Layout> _layouts;
    long _frame = 0;
};

} // namespace engine
