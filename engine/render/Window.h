#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

class FrameDrawer;

// The desktop window, as an engine module: at the end of every frame it draws the frame into the
// window, waits for the frame's slot in real time (the engine's frame time, 60 a second) and takes
// the window's events, which reach the game in the next frame as a device's do:
// - the left mouse button is the finger: down, drag, up (pointer 0), at the screen point under it;
// - Escape is the device's back key (Keyboard's Escape); Space and the back quote are Keyboard's
//   Space and BackQuote (the screenshot taker, the cheat panel);
// - resizing the window resizes the screen (anchored layouts follow);
// - the close box pauses the application (the store is written, as when a phone leaves the game)
//   and then quits it.
// The engine's frames stay virtual (one frame time each), so a run with a window plays as one
// without. The screen's origin is the window's bottom-left corner.
class Window final : public IEngineModule {
public:
    static constexpr int ORDER = 1000; // after every other module's end of frame

    explicit Window(Engine& engine);
    ~Window() override;

    // Opens the window at this size and sets the screen's size to it. Without a display (or on any
    // SDL failure) throws std::runtime_error with SDL's reason.
    void Open(const std::string& title, int width, int height);
    bool IsOpen() const { return _window != nullptr; }

    void EndOfFrame() override;

private:
    void TakeEvents();
    void Pace();
    Vector2 ToScreen(int x, int y) const;

    Engine& _engine;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FrameDrawer> _drawer;
    bool _mouseDown = false;
    uint64_t _nextFrame = 0; // performance-counter ticks
};

} // namespace engine
