/*
 * Queues actions under an absolute due tick and runs those whose tick has passed. FixedUpdate and
 * Update share RunDue, so whichever comes first takes an entry out and runs it. _nextCallbackTime
 * lets a check return early when nothing is due.
 */
#include "foundation/runtime/DelayedCallback.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace CodeBase::Infrastructure {
namespace {

int64_t UtcNow() { return engine::Engine::Current().Clock().UtcNowTicks(); }

// Now plus the delay, in whole ticks (a double cannot hold today's ticks exactly); a delay beyond the
// clock's range is never due, one before its start is due at once.
int64_t DueTime(float delay) {
    if (!std::isfinite(delay))
        throw std::invalid_argument("DelayedCallback: the delay must be a finite number of seconds");
    const int64_t now = UtcNow();
    const double offset = std::round(static_cast<double>(delay) * engine::IUtcClock::TICKS_PER_SECOND);
    // Both limits are tested before the cast, as converting an out-of-range double to int64_t is
    // undefined. At 100 ns a tick, 1.5 seconds adds 15,000,000.
    if (offset >= static_cast<double>(DelayedCallback::NOTHING_DUE - now)) return DelayedCallback::NOTHING_DUE;
    if (offset <= -static_cast<double>(now)) return 0;
    return now + static_cast<int64_t>(offset);
}

} // namespace

void DelayedCallback::Invoke(float delay, Action action) {
    InvokableFunction entry{std::move(action), DueTime(delay)};
    _nextCallbackTime = std::min(_nextCallbackTime, entry.InvokeTime);
    _callbacksQueue.Enqueue(std::move(entry));
}

bool DelayedCallback::Contains(const Action& action) const {
    return std::any_of(_callbacksQueue.begin(), _callbacksQueue.end(),
                       [&](const InvokableFunction& entry) { return entry == action; });
}

bool DelayedCallback::Remove(const Action& action) {
    auto found = std::find_if(_callbacksQueue.begin(), _callbacksQueue.end(),
                              [&](const InvokableFunction& entry) { return entry == action; });
    if (found == _callbacksQueue.end()) return false;
    // _nextCallbackTime may now be too early; that costs one pass of RunDue, which sets it anew.
    return _callbacksQueue.Remove(InvokableFunction(*found));
}

void DelayedCallback::FixedUpdate() { RunDue(); }

void DelayedCallback::Update() { RunDue(); }

void DelayedCallback::RunDue() {
    const int64_t now = UtcNow();
    if (_nextCallbackTime > now || _callbacksQueue.Count() == 0) return;
    while (_callbacksQueue.Count() > 0 && _callbacksQueue.Peek().InvokeTime < now) {
        // Taken out before the call, so the action may itself queue or remove entries. As `now` is
        // fixed, one queued with delay 0 waits for a later check unless the clock steps back.
        InvokableFunction entry = _callbacksQueue.Dequeue();
        if (!entry.Action) continue;
        try {
            entry.Action();
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
        }
    }
    _nextCallbackTime = _callbacksQueue.Count() > 0 ? _callbacksQueue.Peek().InvokeTime : NOTHING_DUE;
}

} // namespace CodeBase::Infrastructure
