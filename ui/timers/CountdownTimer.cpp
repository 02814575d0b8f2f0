/*
 * Counts down to start plus duration on the UTC clock and writes the time left through a text
 * adapter. Each Update runs UpdateTimer, which takes the time left from the clock or, while
 * _rewindSpeed is not zero, moves the last written value toward it, and then ends the countdown or
 * lets ShowTime write. _updatedTimeLeft, the time left at the last write, both limits how often
 * the text changes and is the point a rewind moves on from.
 */
#include "ui/timers/CountdownTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/text/TimeSpan.h"
#include "sdk/localization/LocalizationManager.h"

namespace Library::Timers {
namespace {

using engine::TimeSpan;

int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

} // namespace

void CountdownTimer::Awake() {
    auto* adapter = Owner().GetComponent<Text::TextAdapter>();
    _text = adapter ? adapter : Owner().AddComponent<Text::TextAdapter>();
    if (_timeFormatDays.empty())
        _timeFormatDays =
            "{0:0} " + sdk::LocalizationManager::GetTranslation(DAY_LETTER_TERM) + "</size> {1:00}:{2:00}:{3:00}";
    if (_timeFormatHours.empty()) _timeFormatHours = "{0:00}:{1:00}:{2:00}";
    if (_timeFormatMinutes.empty()) _timeFormatMinutes = "{0:00}:{1:00}";
    if (_timeFormatSeconds.empty()) _timeFormatSeconds = "{00}";
    // UpdateTimer returns until this is set, so it cannot run before the defaults are filled in.
    _textChecked = true;
}

int64_t CountdownTimer::RewindSpeed(int64_t change) {
    // A change of 1,500 s is 15,000,000,000 ticks, which holds 2 whole steps of 600 s, so the
    // speed is 7,500,000,000 ticks per second. The sign follows the change.
    const int64_t seconds = std::min(MAX_REWIND_DURATION, Magnitude(change) / MIN_REWIND_SPEED);
    return seconds > 0 ? change / seconds : 0;
}

void CountdownTimer::StartCountdown(int64_t startTimeTicks, int64_t durationTicks, bool animated) {
    auto* text = _text.Get();
    if (!text) return;
    text->Owner().SetActive(true);
    _durationTicks = durationTicks;
    _inProgress = true;
    _stopped = false;
    _rewindSpeed = 0;
    // Measured against the old start, so it must come before _startTimeTicks is replaced. A new
    // duration alone causes no rewind.
    if (animated) _rewindSpeed = RewindSpeed(startTimeTicks - _startTimeTicks);
    // A fresh start writes its text at once, even when the time left is within 0.1 s of the
    // text last written (an animated start needs that text to rewind from).
    else _updatedTimeLeft = NOTHING_SHOWN;
    _startTimeTicks = startTimeTicks;
    UpdateTimer();
}

// This only lifts the pause: a finished countdown stays finished, as _inProgress is not set.
void CountdownTimer::StartCountdown() { _stopped = false; }

void CountdownTimer::ChangeStartTime(int64_t startTime) {
    _rewindSpeed = RewindSpeed(startTime - _startTimeTicks);
    _startTimeTicks = startTime;
}

void CountdownTimer::ChangeTime(int64_t changeTime) {
    _rewindSpeed = RewindSpeed(changeTime);
    _startTimeTicks += changeTime;
}

void CountdownTimer::ResetText() {
    if (auto* text = _text.Get()) text->SetText("");
}

void CountdownTimer::Hide() {
    if (auto* text = _text.Get()) text->Owner().SetActive(false);
}

int CountdownTimer::GetChangedMinutes(int minutes) const {
    // With scale 1 and 150 s left, minutes = 1 gives 90 s, so 1; minutes = 3 gives -30 s, so 0.
    return static_cast<int>((_timeLeft * _displayTimeScale - minutes * TimeSpan::TICKS_PER_MINUTE) /
                            TimeSpan::TICKS_PER_MINUTE);
}

void CountdownTimer::UpdateTimer() {
    if (!_inProgress || _stopped || !_textChecked) return;
    const int64_t trueTimeLeft = _startTimeTicks + _durationTicks - engine::Engine::Current().Clock().UtcNowTicks();
    if (_rewindSpeed == 0) {
        _timeLeft = trueTimeLeft;
    } else {
        // The marker for nothing shown is negative too: with no written time to start from, the
        // rewind is dropped and the next update reads the clock.
        if (_updatedTimeLeft < 0) {
            _rewindSpeed = 0;
            return;
        }
        // Each step builds on the last written time. At 60 frames per second the slowest rewind
        // moves 100,000,000 ticks a frame, well over UPDATE_INTERVAL, so the step gets written and
        // the next one goes on from it.
        const double moved = static_cast<double>(_updatedTimeLeft) +
                             static_cast<double>(engine::Time::Get().DeltaTime()) * static_cast<double>(_rewindSpeed);
        _timeLeft = static_cast<int64_t>(moved);
        // Reaching or passing the true time from either side ends the rewind, so the display does
        // not overshoot.
        if ((_rewindSpeed < 0 && trueTimeLeft >= _timeLeft) || (_rewindSpeed > 0 && _timeLeft >= trueTimeLeft)) {
            _timeLeft = trueTimeLeft;
            _rewindSpeed = 0;
        }
    }
    if (_timeLeft <= 0) {
        // _inProgress is cleared only after the handlers, so IsActive() is still true when they
        // start.
        _onCountdownFinish.Invoke();
        if (auto* text = _text.Get()) text->SetText(_timeFormatSeconds, {int64_t{0}, int64_t{0}});
        _inProgress = false;
        return;
    }
    _onValueChanged.Invoke();
    // Set before the interval check, so GetMinutes() stays current even when the text is not
    // rewritten.
    _timeInMinutes = static_cast<int>(_timeLeft * _displayTimeScale / TimeSpan::TICKS_PER_MINUTE);
    // The marker is tested first because subtracting the smallest int64_t from a positive time
    // would overflow.
    if (_updatedTimeLeft != NOTHING_SHOWN && Magnitude(_timeLeft - _updatedTimeLeft) < UPDATE_INTERVAL) return;
    ShowTime();
}

void CountdownTimer::ShowTime() {
    auto* text = _text.Get();
    if (!text) return;
    const int64_t s = _displayTimeScale * _timeLeft;
    if (s > TimeSpan::TICKS_PER_DAY) {
        text->SetText(_timeFormatDays,
                      {s / TimeSpan::TICKS_PER_DAY, s % TimeSpan::TICKS_PER_DAY / TimeSpan::TICKS_PER_HOUR,
                       s % TimeSpan::TICKS_PER_HOUR / TimeSpan::TICKS_PER_MINUTE,
                       s % TimeSpan::TICKS_PER_MINUTE / TimeSpan::TICKS_PER_SECOND});
    } else if (s > TimeSpan::TICKS_PER_HOUR) {
        // % and / run left to right, so each argument first drops the larger units: 3,725 s gives
        // 1, 2 and 5.
        text->SetText(_timeFormatHours,
                      {s / TimeSpan::TICKS_PER_HOUR, s % TimeSpan::TICKS_PER_HOUR / TimeSpan::TICKS_PER_MINUTE,
                       s % TimeSpan::TICKS_PER_MINUTE / TimeSpan::TICKS_PER_SECOND});
    } else if (s > TimeSpan::TICKS_PER_MINUTE || !isBattleTimer) {
        text->SetText(_timeFormatMinutes,
                      {s / TimeSpan::TICKS_PER_MINUTE, s % TimeSpan::TICKS_PER_MINUTE / TimeSpan::TICKS_PER_SECOND});
    } else {
        text->SetText(_timeFormatSeconds, {s / TimeSpan::TICKS_PER_SECOND,
                                           s % TimeSpan::TICKS_PER_SECOND / TimeSpan::TICKS_PER_MILLISECOND});
    }
    // The unscaled time is kept, since the interval check and the rewind work on real ticks.
    _updatedTimeLeft = _timeLeft;
}

} // namespace Library::Timers
