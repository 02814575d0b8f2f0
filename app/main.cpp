#include "engine/Engine.h"
#include "engine/Log.h"

int main() {
    engine::Log::SetEcho(true);
    engine::Engine engine;
    engine.RunFrames(1);
    return 0;
}
