#pragma once

namespace engine {

// The listener of every sound the game plays: one overall volume, 0 (silent) to 1 (full), of the
// running engine. Sources play at their own volume times this one.
class AudioListener {
public:
    static float Volume();
    // Kept in 0..1; a value that is not a number throws std::invalid_argument.
    static void SetVolume(float volume);
};

} // namespace engine
