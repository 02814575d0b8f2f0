#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "ui/text/TextAdapter.h"

namespace Library::Text {

// How a counter writes its number: BASE the plain number; FORMATTED_STRING and
// FORMATTED_LOCALIZED_STRING a composite format with the number (the "key" is the format itself,
// nothing is translated); CUSTOM_FORMATTER the formatter's text; LOCALIZED_CUSTOM_FORMATTER the
// format key with the formatter's text as its argument.
VORREL_ENUM(CounterTextType, int32_t, BASE = 0, FORMATTED_STRING = 1, FORMATTED_LOCALIZED_STRING = 2,
            CUSTOM_FORMATTER = 3, LOCALIZED_CUSTOM_FORMATTER = 4)

// A number shown by the TextAdapter of its object (one is added when missing) that runs smoothly
// toward a target value. An animated change runs at |target - shown| / duration units per second
// of game time, never slower than the floor (20 per second unless set); each frame the running
// value moves toward the target without passing it and the text is rewritten. Without animation
// the target is shown at once. The complete handler runs once when the shown value reaches the
// target set by SetTargetValue. Value is int64_t (CounterText, shown truncated toward zero) or
// double (DoubleCounterText).
template <class Value>
class BasicCounterText : public engine::Component {
public:
    using Type = CounterTextType;
    using CompleteHandler = std::function<void()>;
    using CustomFormatter = std::function<std::string(Value value)>;

    void SetTargetValue(Value targetValue, bool animated);
    // The target becomes the current target plus the change.
    void ChangeTargetValue(Value targetValueChange, bool animated);
    // Shows the target at once; a completion fires only if one is still pending.
    void ApplyTargetValueImmediately(Value targetValue);

    // Seconds for a whole animated change.
    void SetDuration(double duration) { _duration = duration; }
    void SetMinChangeSpeed(double unitsPerSecond) { _minChangeSpeed = unitsPerSecond; }
    void SetFormatString(std::string formatString);
    void SetFormatStringKey(std::string formatStringKey);
    void SetCustomFormatter(CustomFormatter formatter);
    void SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter);
    // Replaces the one handler held.
    void SetCompleteHandler(CompleteHandler onComplete) { _onComplete = std::move(onComplete); }

    Value DisplayedValue() const { return _displayedValue; }
    Value TargetValue() const { return _targetValue; }
    Type GetType() const { return _type; }
    bool IsRunning() const { return _displayedValue != _targetValue; }

protected:
    void Awake() override;
    void Update() override;
    // After the text is written, before the completion: the shown value and the one before.
    virtual void OnDisplayed(Value, Value) {}

private:
    void SetValueImmediately(Value targetValue);
    void ShowText();
    TextAdapter& Adapter();

    double _changeSpeed = 0;
    bool _completeHandled = true;
    double _currentValue = 0;
    CustomFormatter _customFormatter;
    Value _displayedValue = 0;
    double _duration = 1;
    std::string _formatString;
    std::string _formatStringKey;
    double _minChangeSpeed = 20;
    CompleteHandler _onComplete;
    Value _prevDisplayedValue = 0;
    Value _targetValue = 0;
    engine::Ref<TextAdapter> _text;
    Type _type = Type::BASE;
};

// The whole-number counter; it also tells a change handler of every change of the shown value.
class CounterText : public BasicCounterText<int64_t> {
public:
    using ChangeHandler = std::function<void(int64_t value, int64_t change)>;
    // Replaces the one handler held.
    void SetChangeHandler(ChangeHandler onValueChanged) { _onValueChanged = std::move(onValueChanged); }

protected:
    void OnDisplayed(int64_t displayed, int64_t previous) override;

private:
    ChangeHandler _onValueChanged;
};

class DoubleCounterText : public BasicCounterText<double> {};

extern template class BasicCounterText<int64_t>;
extern template class BasicCounterText<double>;

} // namespace Library::Text
