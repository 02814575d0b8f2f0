#include "engine/render/Window.h"

#include <optional>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/render/FrameDrawer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// The desktop keys the game listens to: Escape (the phone's back key), Space (the screenshot
// taker) and the back quote (the cheat panel).
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return std::nullopt;
    }
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
} // namespace

Window::Window(Engine& engine) : _engine(engine) {}

Window::~Window() {
    _drawer.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::Open(const std::string& title, int width, int height) {
    if (_window) throw std::logic_error("the window is already open");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window (is there a display?)");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open a window");
    }
    _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) Fail("cannot draw into the window");
    Screen::Get().SetSize(width, height);
    _drawer = std::make_unique<FrameDrawer>(_renderer);
}

Vector2 Window::ToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    const Vector2 screen = Screen::Get().Size();
    return {static_cast<float>(x) * screen.x / static_cast<float>(width),
            static_cast<float>(height - y) * screen.y / static_cast<float>(height)};
}

void Window::TakeEvents() {
    auto& input = Input::Get();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
                _mouseDown = true;
                input.Press(ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (_mouseDown) input.Move(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                _mouseDown = false;
                input.Move(ToScreen(event.button.x, event.button.y));
                input.Release();
            }
            break;
        case SDL_KEYDOWN:
            if (auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) Keyboard::Get().Press(*key);
            break;
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.sym)) Keyboard::Get().Release(*key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event.window.data1 > 0 && event.window.data2 > 0)
                Screen::Get().SetSize(event.window.data1, event.window.data2);
            break;
        case SDL_QUIT:
            Application::Pause();
            Application::Quit();
            break;
        default: break;
        }
    }
}

void Window::Pace() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto frame =
        static_cast<uint64_t>(static_cast<double>(_engine.GetSettings().frameTime) * static_cast<double>(frequency));
    const uint64_t now = SDL_GetPerformanceCounter();
    // Behind by more than a few frames (a slow frame, a dragged window): start counting afresh.
    if (_nextFrame == 0 || now > _nextFrame + 4 * frame) _nextFrame = now;
    if (now < _nextFrame) SDL_Delay(static_cast<Uint32>((_nextFrame - now) * 1000 / frequency));
    _nextFrame += frame;
}

void Window::EndOfFrame() {
    if (!_window) return;
    _drawer->Draw();
    SDL_RenderPresent(_renderer);
    Pace();
    TakeEvents();
}

} // namespace engine
