#pragma once

namespace engine {

// A stop asked of the process from outside: SIGINT (Ctrl-C) or SIGTERM. The handler only notes
// it; the engine acts on it at the end of the frame, as on a quit (Engine::QuitRequested), so the
// host can store the game's state before it exits. A second signal ends the process at once.
class StopSignal {
public:
    // Handlers for SIGINT and SIGTERM.
    static void Install();
    // The signal that asked to stop, or 0.
    static int Received();
    // Its name, "SIGINT" or "SIGTERM".
    static const char* Name(int signal);
};

} // namespace engine
