#pragma once
#include <map>

#include "engine/Engine.h"
#include "engine/Enum.h"

namespace engine {

VORREL_ENUM(KeyCode, int, Escape, Return, Space, BackQuote)

// The device's keys (Escape is the phone's back key; BackQuote is the ` key). Presses and releases are taken in at the
// next frame, as a device samples them.
class Keyboard final : public IEngineModule {
public:
    static constexpr int ORDER = -200;

    explicit Keyboard(Engine& engine) : _engine(engine) {}
    static Keyboard& Get();

    bool GetKey(KeyCode key) const;     // held down this frame
    bool GetKeyDown(KeyCode key) const; // pressed this frame
    bool GetKeyUp(KeyCode key) const;   // released this frame

    // Device side.
    void Press(KeyCode key);
    void Release(KeyCode key);

private:
    struct Key {
        int pressedFrame = -1;
        int releasedFrame = -1;
    };
    int Frame() const;

    Engine& _engine;
    std::map<KeyCode, Key> _keys;
};

} // namespace engine
