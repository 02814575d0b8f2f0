/*
 * Subtracts each frame's time from the seconds left and writes them through a text adapter until
 * they run out.
 */
#include "ui/timers/InGameCountdownTimer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/text/Format.h"

namespace Library::Timers {

void InGameCountdownTimer::Awake() {
    _text = Owner().GetComponent<Text::TextAdapter>();
    if (_timeFormatMinutes.empty()) _timeFormatMinutes = "{0:00}:{1:00}";
    _textChecked = true;
}

void InGameCountdownTimer::StartCountdown(double duration) {
    _timeLeft = duration;
    _inProgress = true;
    _stopped = false;
}

void InGameCountdownTimer::StopCountdown() {
    // Zeroing _timeLeft means that going on takes a new StartCountdown with the kept time.
    _stopped = true;
    _timeLeftPause = _timeLeft;
    _timeLeft = 0;
}

void InGameCountdownTimer::Update() {
    if (!_inProgress || _stopped || !_textChecked) return;
    _timeLeft -= engine::Time::Get().DeltaTime();
    auto* text = _text.Get();
    if (_timeLeft > 0) {
        // _updatedTimeLeft begins at the largest double, so the first running update always passes
        // this check.
        if (std::abs(_timeLeft - _updatedTimeLeft) < UPDATE_INTERVAL) return;
        const float shown = static_cast<float>(_timeLeft * static_cast<double>(_displayTimeScale));
        // 125.4 s at scale 1 gives 2 minutes and 5 seconds, shown as 2:05.
        const int minutes = static_cast<int>(std::floor(shown / 60));
        const int seconds = static_cast<int>(std::floor(shown - static_cast<float>(minutes) * 60));
        if (text) text->SetExactText(engine::Format("{0:0}:{1:00}", minutes, seconds));
        _updatedTimeLeft = _timeLeft;
        return;
    }
    if (text) text->SetText(_timeFormatMinutes, {0, 0});
    _timeLeftPause = 0;
    // Cleared before the handlers run, so a handler may call StartCountdown and the new countdown
    // stays in progress.
    _inProgress = false;
    _onCountdownFinish.Invoke();
}

} // namespace Library::Timers
