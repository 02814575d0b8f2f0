/*
 * Renders a frame in memory: an SDL software renderer draws onto an RGBA surface, from which
 * pixels and PNG files are then taken. SDL may hold draw calls back in a batch, so both ways of
 * reading flush the renderer first.
 */
#include "engine/render/OffscreenFrame.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/render/FrameDrawer.h"
#include "engine/ui/Screen.h"

namespace engine {

OffscreenFrame::OffscreenFrame(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("an off-screen frame needs a positive size, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The message is copied before further SDL calls can replace it. The surface is freed here
        // because a constructor that throws gets no destructor call.
        std::string why = SDL_GetError();
        SDL_FreeSurface(_surface);
        throw std::runtime_error("cannot make an off-screen frame: " + why);
    }
}

OffscreenFrame::~OffscreenFrame() {
    // The renderer goes first, as it draws into the surface.
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

int OffscreenFrame::Width() const { return _surface->w; }
int OffscreenFrame::Height() const { return _surface->h; }

Color OffscreenFrame::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the frame");
    SDL_RenderFlush(_renderer);
    // y counts from the bottom while rows are stored from the top: at height 100, y = 0 reads row
    // 99.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + (_surface->h - 1 - y) * _surface->pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], _surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

void OffscreenFrame::SavePng(const std::string& path) const {
    SDL_RenderFlush(_renderer);
    if (IMG_SavePNG(_surface, path.c_str()) != 0)
        throw std::runtime_error("cannot write the screenshot '" + path + "': " + IMG_GetError());
}

void SaveScreenshot(const std::string& path, int superSize) {
    const auto& screen = Screen::Get();
    // A superSize of 2 renders a 960x540 screen at 1920x1080; below 1 the constructor throws.
    OffscreenFrame frame(screen.Width() * superSize, screen.Height() * superSize);
    FrameDrawer(frame.Renderer()).Draw();
    frame.SavePng(path);
}

} // namespace engine
