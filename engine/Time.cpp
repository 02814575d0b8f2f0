/*
 * Finds the running engine's time and reads the system clock as ticks.
 */
#include "engine/Time.h"

#include <chrono>

#include "engine/Engine.h"

namespace engine {

Time& Time::Get() { return Engine::Current().GetTime(); }

int64_t VirtualUtcClock::SystemNowTicks() {
    using namespace std::chrono;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns, so 1,000 ns add 10.
    return UNIX_EPOCH_TICKS + since / 100;
}

} // namespace engine
