/*
 * Stamps each key with the frame in which its last press and release take effect, one after the
 * call, and answers queries by comparing the stamps with the current frame.
 */
#include "engine/ui/Keyboard.h"

namespace engine {

Keyboard& Keyboard::Get() { return Engine::Current().Module<Keyboard>(); }

int Keyboard::Frame() const { return _engine.GetTime().FrameCount(); }

bool Keyboard::GetKey(KeyCode key) const {
    auto found = _keys.find(key);
    if (found == _keys.end()) return false;
    const Key& k = found->second;
    // Pressed during frame 4 and released during frame 7, a key has stamps 5 and 8 and is held in
    // frames 5 to 7. With equal stamps it is not held at all.
    return k.pressedFrame >= 0 && k.pressedFrame <= Frame() &&
           (k.releasedFrame < k.pressedFrame || k.releasedFrame > Frame());
}

bool Keyboard::GetKeyDown(KeyCode key) const {
    auto found = _keys.find(key);
    return found != _keys.end() && found->second.pressedFrame == Frame();
}

bool Keyboard::GetKeyUp(KeyCode key) const {
    auto found = _keys.find(key);
    return found != _keys.end() && found->second.releasedFrame == Frame();
}

void Keyboard::Press(KeyCode key) { _keys[key].pressedFrame = Frame() + 1; }

void Keyboard::Release(KeyCode key) { _keys[key].releasedFrame = Frame() + 1; }

} // namespace engine
