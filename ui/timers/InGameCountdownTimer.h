#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"
#include "ui/text/TextAdapter.h"

namespace Library::Timers {

// Counts down seconds of game time from a duration and shows "m:ss" ("{0:0}:{1:00}") of the
// time left x DisplayTimeScale through the TextAdapter of its object (none is added), rewritten
// when the time left moved by a second or more. At 0 the text becomes the minutes format of
// (0, 0) (default "{0:00}:{1:00}"), then the finish handlers run.
class InGameCountdownTimer : public engine::Component {
public:
    static constexpr double UPDATE_INTERVAL = 1;

    std::string _timeFormatMinutes; // editor value; empty gets the default at creation

    void StartCountdown(double duration);
    // Pauses; the time left is kept as TimeLeftPause.
    void StopCountdown();
    bool IsActive() const { return _inProgress && !_stopped; }
    int TimeLeft() const { return static_cast<int>(_timeLeft); }
    int TimeLeftPause() const { return static_cast<int>(_timeLeftPause); }
    int64_t DisplayTimeScale() const { return _displayTimeScale; }
    void SetDisplayTimeScale(int64_t scale) { _displayTimeScale = scale; }
    Text::TextAdapter* GetText() const { return _text.Get(); }
    void SetText(Text::TextAdapter* text) { _text = text; }
    engine::UiEvent<>& OnCountdownFinish() { return _onCountdownFinish; }

protected:
    void Awake() override;
    void Update() override;

private:
    double _timeLeft = 0;
    double _timeLeftPause = 0;
    double _updatedTimeLeft = std::numeric_limits<double>::max();
    bool _inProgress = false;
    bool _stopped = false;
    bool _textChecked = false;
    int64_t _displayTimeScale = 1;
    engine::Ref<Text::TextAdapter> _text;
    engine::UiEvent<> _onCountdownFinish;
};

} // namespace Library::Timers
