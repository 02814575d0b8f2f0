#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"
#include "ui/text/TextAdapter.h"

namespace Library::Timers {

// The time left until a wall-clock moment, shown by the TextAdapter of its object (one is added at
// creation when missing). It counts UTC ticks of 100 ns against the device clock, so a countdown
// whose start and duration the caller keeps carries on across restarts of the game.
//
// Display, by the shown time s = time left x DisplayTimeScale (every argument a whole number):
//   s above one day:    days format (days, hours, minutes, seconds), default
//                       "{0:0} " + the term "common_day_letter" + "</size> {1:00}:{2:00}:{3:00}";
//   above one hour:     hours format (hours, minutes, seconds), default "{0:00}:{1:00}:{2:00}";
//   above one minute:   minutes format (minutes, seconds), default "{0:00}:{1:00}";
//   else, battle timer: seconds format (seconds, milliseconds), default "{00}";
//   else:               minutes format.
// So one day shows 24:00:00, one hour 60:00, one minute 01:00 (60 for a battle timer).
// The text is rewritten when the time left moved by 0.1 s or more since it was last written.
// At the end the finish handlers run, then the text becomes the seconds format of (0, 0): a
// handler's own text is overwritten.
//
// Moving the end (ChangeStartTime, ChangeTime, an animated start) "rewinds" the display at about
// 600 s of countdown per second: a change of d whole seconds of 600 runs over d seconds (the
// display jumps for changes below 600 s).
class CountdownTimer : public engine::Component {
public:
    static constexpr int64_t UPDATE_INTERVAL = 1'000'000;
    static constexpr int64_t MIN_REWIND_SPEED = 6'000'000'000;
    static constexpr int64_t MAX_REWIND_DURATION = 50'000'000;
    static constexpr const char* DAY_LETTER_TERM = "common_day_letter";

    // Editor values: composite formats ("d:h:m:s", "h:m:s", "m:s", "s"); empty ones get the
    // defaults at creation.
    std::string _timeFormatDays;
    std::string _timeFormatHours;
    std::string _timeFormatMinutes;
    std::string _timeFormatSeconds;
    // Shows seconds and milliseconds under one minute.
    bool isBattleTimer = false;

    // Starts or restarts the countdown to startTimeTicks + durationTicks and shows it at once;
    // nothing happens without a Text. The game passes the UTC ticks now, the ticks left and false.
    void StartCountdown(int64_t startTimeTicks, int64_t durationTicks, bool animated);
    // Resumes after StopCountdown; the time ran on meanwhile.
    void StartCountdown();
    // Pauses the display; the time runs on.
    void StopCountdown() { _stopped = true; }
    bool IsActive() const { return _inProgress && !_stopped; }

    // Moves the start and rewinds the display toward the new time left (from the next frame).
    void ChangeStartTime(int64_t startTime);
    void ChangeTime(int64_t changeTime);

    void ResetOnCountdownFinish() { _onCountdownFinish.RemoveAllListeners(); }
    void ResetTimeLeft() { _timeLeft = 0; }
    // Shows the empty text.
    void ResetText();
    // Deactivates the object of Text.
    void Hide();

    int64_t GetStartTimeTicks() const { return _startTimeTicks; }
    int64_t GetDurationTicks() const { return _durationTicks; }
    // The shown time left in whole minutes.
    int GetMinutes() const { return _timeInMinutes; }
    // (time left x DisplayTimeScale - minutes) in whole minutes, truncated toward zero.
    int GetChangedMinutes(int minutes) const;
    int64_t TimeLeft() const { return _timeLeft; }
    int64_t DisplayTimeScale() const { return _displayTimeScale; }
    void SetDisplayTimeScale(int64_t scale) { _displayTimeScale = scale; }
    const std::string& TimeFormatDays() const { return _timeFormatDays; }
    void SetTimeFormatDays(std::string format) { _timeFormatDays = std::move(format); }
    Text::TextAdapter* GetText() const { return _text.Get(); }
    void SetText(Text::TextAdapter* text) { _text = text; }

    // Handlers without arguments; AddListener gives the handle to remove one.
    engine::UiEvent<>& OnCountdownFinish() { return _onCountdownFinish; }
    // Each update that finds time left, before the text.
    engine::UiEvent<>& OnValueChanged() { return _onValueChanged; }

    // Ticks of displayed time per second of a rewind over a change of `change` ticks; 0 (a jump)
    // below 600 s.
    static int64_t RewindSpeed(int64_t change);

protected:
    void Awake() override;
    void Update() override { UpdateTimer(); }

private:
    static constexpr int64_t NOTHING_SHOWN = std::numeric_limits<int64_t>::min();

    void UpdateTimer();
    void ShowTime();

    int _timeInMinutes = 0;
    int64_t _durationTicks = 0;
    bool _inProgress = false;
    int64_t _rewindSpeed = 0;
    int64_t _startTimeTicks = 0;
    bool _stopped = false;
    bool _textChecked = false;
    int64_t _timeLeft = 0;
    int64_t _updatedTimeLeft = NOTHING_SHOWN;
    int64_t _displayTimeScale = 1;
    engine::Ref<Text::TextAdapter> _text;
    engine::UiEvent<> _onCountdownFinish;
    engine::UiEvent<> _onValueChanged;
};

} // namespace Library::Timers
