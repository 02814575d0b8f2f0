#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float NO_WRAP = 1e9f;
constexpr float LABEL_HEIGHT = 0.42f; // of the box

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float WidthOf(TTF_Font& font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(&font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// A line as runs, the spaces between words included.
using Line = std::vector<TextRun>;

void Append(Line& line, const std::string& text, Color color) {
    if (text.empty()) return;
    if (!line.empty() && line.back().color == color) line.back().text += text;
    else line.push_back({text, color});
}

// Words (runs without spaces, a word may change colour) placed greedily into lines.
std::vector<Line> Wrap(const std::vector<TextRun>& runs, TTF_Font& font, float wrapWidth) {
    std::vector<Line> lines(1);
    float lineWidth = 0;
    const float space = WidthOf(font, " ");
    Line word;
    float wordWidth = 0;
    Color spaceColor{};
    bool pendingSpace = false;
    auto placeWord = [&] {
        if (word.empty()) return;
        const bool fits = lineWidth + (pendingSpace ? space : 0) + wordWidth <= wrapWidth;
        if (!lines.back().empty() && !fits) {
            lines.emplace_back();
            lineWidth = 0;
        } else if (pendingSpace && !lines.back().empty()) {
            Append(lines.back(), " ", spaceColor);
            lineWidth += space;
        }
        for (const auto& piece : word) Append(lines.back(), piece.text, piece.color);
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0;
        pendingSpace = false;
    };
    for (const auto& run : runs) {
        size_t start = 0;
        for (size_t i = 0; i <= run.text.size(); ++i) {
            const bool end = i == run.text.size();
            const char c = end ? '\0' : run.text[i];
            if (!end && c != ' ' && c != '\n') continue;
            std::string piece = run.text.substr(start, i - start);
            if (!piece.empty()) {
                Append(word, piece, run.color);
                wordWidth = WidthOf(font, [&] {
                    std::string all;
                    for (const auto& p : word) all += p.text;
                    return all;
                }());
            }
            if (c == ' ') {
                placeWord();
                pendingSpace = true;
                spaceColor = run.color;
            } else if (c == '\n') {
                placeWord();
                lines.emplace_back();
                lineWidth = 0;
                pendingSpace = false;
            }
            start = i + 1;
        }
    }
    placeWord();
    return lines;
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // Opened once here, so a missing font is found before the first frame.
    try {
        FontOf(32);
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

TextPainter::~TextPainter() {
    for (auto& [key, layout] : _layouts) Free(layout);
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font& TextPainter::FontOf(int pixelSize) {
    auto& font = _fonts[pixelSize];
    if (!font) font = TTF_OpenFont(_fontFile.c_str(), pixelSize);
    if (!font) {
        _fonts.erase(pixelSize);
        throw std::runtime_error("cannot open the font '" + _fontFile + "': " + TTF_GetError());
    }
    return *font;
}

void TextPainter::Free(Layout& layout) {
    for (auto& piece : layout.pieces) SDL_DestroyTexture(piece.texture);
    layout.pieces.clear();
}

TextPainter::Layout TextPainter::Lay(const std::vector<TextRun>& runs, TTF_Font& font, float wrapWidth) {
    Layout layout;
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(&font));
    float y = 0;
    for (const auto& line : Wrap(runs, font, wrapWidth)) {
        float x = 0;
        const size_t first = layout.pieces.size();
        for (const auto& run : line) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(&font, run.text.c_str(), ToSdl(run.color));
            if (!surface) continue;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
            const SDL_FRect place{x, y, static_cast<float>(surface->w), static_cast<float>(surface->h)};
            SDL_FreeSurface(surface);
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            layout.pieces.push_back({texture, place});
            x += place.w;
        }
        // Lines are centred in the block; the block is as wide as its widest line.
        for (size_t i = first; i < layout.pieces.size(); ++i) layout.pieces[i].place.x -= x / 2;
        layout.width = std::max(layout.width, x);
        y += lineHeight;
    }
    layout.height = y;
    for (auto& piece : layout.pieces) piece.place.x += layout.width / 2;
    return layout;
}

const TextPainter::Layout& TextPainter::LayoutOf(const std::vector<TextRun>& runs, int pixelSize, float wrapWidth) {
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(std::lround(wrapWidth));
    for (const auto& run : runs) {
        const SDL_Color c = ToSdl(run.color);
        key += '|' + std::to_string((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a) + ':' + run.text;
    }
    auto found = _layouts.find(key);
    if (found == _layouts.end()) found = _layouts.emplace(key, Lay(runs, FontOf(pixelSize), wrapWidth)).first;
    found->second.lastFrame = _frame;
    return found->second;
}

void TextPainter::Draw(const std::vector<TextRun>& runs, int pixelSize, const SDL_FRect& box, float alpha) {
    if (runs.empty() || pixelSize < MIN_PIXEL_SIZE || alpha <= 0) return;
    Place(LayoutOf(runs, std::min(pixelSize, MAX_PIXEL_SIZE), box.w), box, alpha);
}

void TextPainter::DrawAt(const std::vector<TextRun>& runs, int pixelSize, SDL_FPoint centre, float alpha) {
    if (runs.empty() || pixelSize < MIN_PIXEL_SIZE || alpha <= 0) return;
    const Layout& layout = LayoutOf(runs, std::min(pixelSize, MAX_PIXEL_SIZE), NO_WRAP);
    Place(layout, {centre.x - layout.width / 2, centre.y - layout.height / 2, layout.width, layout.height}, alpha);
}

void TextPainter::Place(const Layout& layout, const SDL_FRect& box, float alpha) {
    const float left = box.x + (box.w - layout.width) / 2;
    // A block taller than the box shows its beginning.
    const float top = box.y + std::max(0.0f, (box.h - layout.height) / 2);
    const auto alphaByte = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    for (const auto& piece : layout.pieces) {
        SDL_SetTextureAlphaMod(piece.texture, alphaByte);
        const SDL_FRect place{left + piece.place.x, top + piece.place.y, piece.place.w, piece.place.h};
        SDL_RenderCopyF(_renderer, piece.texture, nullptr, &place);
    }
}

void TextPainter::DrawLabel(const std::string& text, Color color, const SDL_FRect& box, float alpha) {
    if (text.empty()) return;
    int size = std::min(static_cast<int>(box.h * LABEL_HEIGHT), MAX_PIXEL_SIZE);
    if (size < MIN_PIXEL_SIZE) return;
    const float width = WidthOf(FontOf(size), text);
    const float room = box.w * 0.9f;
    if (width > room) size = static_cast<int>(static_cast<float>(size) * room / width);
    if (size < MIN_PIXEL_SIZE) return;
    if (alpha > 0) Place(LayoutOf({{text, color}}, size, NO_WRAP), box, alpha);
}

void TextPainter::EndFrame() {
    ++_frame;
    for (auto it = _layouts.begin(); it != _layouts.end();) {
        if (_frame - it->second.lastFrame > KEEP_FRAMES) {
            Free(it->second);
            it = _layouts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
