/*
 * Runs a shown number toward a target and writes it through a text adapter. SetTargetValue either
 * sets a speed, which Update applies frame by frame, or shows the target at once; both ways lead
 * to ShowText, which writes the text, calls OnDisplayed and then the complete handler. The running
 * position is a double kept apart from the shown value, so fractions of a unit are not lost
 * between frames. Changing the format only stores it, and it appears with the next text written.
 */
#include "ui/text/CounterText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace Library::Text {
namespace {

int64_t FromRunning(double running, int64_t*) { return engine::TruncateToInt64(running); }
double FromRunning(double running, double*) { return running; }

} // namespace

template <class Value>
void BasicCounterText<Value>::Awake() {
    Adapter();
}

template <class Value>
TextAdapter& BasicCounterText<Value>::Adapter() {
    // Looked up whenever the reference is empty, so ShowText does not depend on Awake having
    // filled it.
    if (!_text) {
        auto* adapter = Owner().template GetComponent<TextAdapter>();
        _text = adapter ? adapter : Owner().template AddComponent<TextAdapter>();
    }
    return *_text;
}

template <class Value>
void BasicCounterText<Value>::SetTargetValue(Value targetValue, bool animated) {
    // Cleared before either path, so a target equal to the shown value still completes, within
    // this call.
    _completeHandled = false;
    if (animated && targetValue != _displayedValue) {
        _targetValue = targetValue;
        // With the defaults, 0 to 100 runs at 100 per second and takes one second; 0 to 5 is
        // raised to 20 per second and takes a quarter. Converting before subtracting avoids
        // integer overflow.
        _changeSpeed =
            std::max(_minChangeSpeed,
                     std::abs(static_cast<double>(targetValue) - static_cast<double>(_displayedValue)) / _duration);
        return;
    }
    SetValueImmediately(targetValue);
}

template <class Value>
void BasicCounterText<Value>::ChangeTargetValue(Value targetValueChange, bool animated) {
    // Changes made during a run add up: with 40 shown and a target of 100, a change of 10 aims at
    // 110, not 50.
    SetTargetValue(_targetValue + targetValueChange, animated);
}

template <class Value>
void BasicCounterText<Value>::ApplyTargetValueImmediately(Value targetValue) {
    SetValueImmediately(targetValue);
}

template <class Value>
void BasicCounterText<Value>::SetValueImmediately(Value targetValue) {
    // Running, target and shown values are set together, so the next Update finds nothing to do.
    _changeSpeed = 0;
    _targetValue = targetValue;
    _currentValue = static_cast<double>(targetValue);
    _displayedValue = targetValue;
    ShowText();
}

template <class Value>
void BasicCounterText<Value>::Update() {
    if (_displayedValue == _targetValue) return;
    const double step = _changeSpeed * engine::Time::Get().DeltaTime();
    const auto target = static_cast<double>(_targetValue);
    _currentValue =
        _currentValue < target ? std::min(_currentValue + step, target) : std::max(_currentValue - step, target);
    // Truncation can end a downward run early: at 5.9 with target 5 the shown value is already 5.
    _displayedValue = FromRunning(_currentValue, static_cast<Value*>(nullptr));
    // Takes the target itself because a double cannot hold every int64_t beyond 2^53 exactly.
    if (_currentValue == target) _displayedValue = _targetValue;
    ShowText();
}

template <class Value>
void BasicCounterText<Value>::SetFormatString(std::string formatString) {
    _formatString = std::move(formatString);
    _type = Type::FORMATTED_STRING;
}

template <class Value>
void BasicCounterText<Value>::SetFormatStringKey(std::string formatStringKey) {
    _formatStringKey = std::move(formatStringKey);
    _type = Type::FORMATTED_LOCALIZED_STRING;
}

template <class Value>
void BasicCounterText<Value>::SetCustomFormatter(CustomFormatter formatter) {
    _customFormatter = std::move(formatter);
    _type = Type::CUSTOM_FORMATTER;
}

template <class Value>
void BasicCounterText<Value>::SetCustomFormatter(std::string formatStringKey, CustomFormatter formatter) {
    _formatStringKey = std::move(formatStringKey);
    _customFormatter = std::move(formatter);
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
}

template <class Value>
void BasicCounterText<Value>::ShowText() {
    TextAdapter& text = Adapter();
    const Value value = _displayedValue;
    switch (_type) {
    case Type::BASE: text.SetText(engine::ToString(value, {}, engine::Culture::Device())); break;
    case Type::FORMATTED_STRING: text.SetText(_formatString, {value}); break;
    case Type::FORMATTED_LOCALIZED_STRING: text.SetText(_formatStringKey, {value}); break;
    case Type::CUSTOM_FORMATTER: text.SetText(_customFormatter ? _customFormatter(value) : std::string()); break;
    case Type::LOCALIZED_CUSTOM_FORMATTER:
        text.SetText(_formatStringKey, {_customFormatter ? _customFormatter(value) : std::string()});
        break;
    default: throw std::out_of_range("CounterText: unknown display mode " + std::to_string(static_cast<int>(_type)));
    }
    OnDisplayed(_displayedValue, _prevDisplayedValue);
    if (_displayedValue == _targetValue && !_completeHandled) {
        // Set before the call, so a target set inside the handler arms its own completion instead
        // of having it wiped afterwards.
        _completeHandled = true;
        if (_onComplete) _onComplete();
    }
    _prevDisplayedValue = _displayedValue;
}

void CounterText::OnDisplayed(int64_t displayed, int64_t previous) {
    // A short frame may move 3.2 to 3.6 and show 3 twice; such rewrites are not reported as
    // changes.
    if (displayed != previous && _onValueChanged) _onValueChanged(displayed, displayed - previous);
}

// The template bodies are in this .cpp, so both value types declared extern in the header are
// instantiated here.
template class BasicCounterText<int64_t>;
template class BasicCounterText<double>;

} // namespace Library::Text
