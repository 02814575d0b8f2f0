#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Window.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// The window on SDL's dummy display: real SDL events, no X server.
struct DummyWindow : ::testing::Test {
    Engine eng;
    Window* window = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = &eng.Module<Window>();
        try {
            window->Open("test", 320, 200);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    static void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }
};

} // namespace

TEST_F(DummyWindow, EscapeIsTheBackKeyAndOtherKeysAreNot) {
    EXPECT_EQ(Screen::Get().Width(), 320) << "the screen takes the window's size";
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_a);
    eng.Step(); // the window takes the events at the end of the frame
    eng.Step(); // and the device shows them in the next one
    EXPECT_TRUE(Keyboard::Get().GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Keyboard::Get().GetKeyDown(KeyCode::Space));
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true); // held: the key repeats, the press does not
    eng.Step();
    eng.Step();
    EXPECT_TRUE(Keyboard::Get().GetKey(KeyCode::Escape));
    EXPECT_FALSE(Keyboard::Get().GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    eng.Step();
    eng.Step();
    EXPECT_TRUE(Keyboard::Get().GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Keyboard::Get().GetKey(KeyCode::Escape));
}
