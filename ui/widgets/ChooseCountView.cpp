/*
 * Lets the player step a count between two bounds and shows what it yields. A button press picks a
 * step, adds it without wrapping and hands the sum to SetCount, which clamps it, redraws and then
 * raises the event. Setup has to supply the bounds and rate before the result means anything, and
 * it raises the same event.
 */
#include "ui/widgets/ChooseCountView.h"

#include <limits>

#include "core/utils/MathA.h"
#include "engine/ui/Button.h"
#include "ui/text/TextAdapter.h"

namespace Library::Widgets {

namespace {

constexpr int64_t LARGEST_STEP = 100'000'000;

// The power of ten of the number's highest digit (1 for numbers below 10), at most LARGEST_STEP.
int64_t Magnitude(int64_t number) {
    // For 250 the step grows 1, 10, 100 and stops, since 250 is below 1,000. Testing the cap first
    // also keeps step * 10 from overflowing.
    int64_t step = 1;
    while (step < LARGEST_STEP && number >= step * 10) step *= 10;
    return step;
}

// The sum, held at the 64-bit bounds instead of wrapping.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // bound was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

int64_t ChooseCountView::MoreStep(int64_t count) { return Magnitude(count); }
// Subtracting one keeps a power of ten on the smaller step: 100 steps by 10, 101 by 100.
int64_t ChooseCountView::LessStep(int64_t count) { return count <= 10 ? 1 : Magnitude(count - 1); }

void ChooseCountView::Start() {
    auto bind = [this](engine::Ref<engine::Button>& button, void (ChooseCountView::*step)()) {
        if (!button) return;
        button->OnClick().AddListener([self = engine::Ref<ChooseCountView>(this), step] {
            if (self) (self.Get()->*step)();
        });
    };
    bind(_moreButton, &ChooseCountView::More);
    bind(_lessButton, &ChooseCountView::Less);
}

void ChooseCountView::More() { SetCount(SaturatingAdd(_count, ChangeStep != 0 ? ChangeStep : MoreStep(_count))); }
void ChooseCountView::Less() { SetCount(SaturatingAdd(_count, -(ChangeStep != 0 ? ChangeStep : LessStep(_count)))); }

void ChooseCountView::Setup(float rate, int64_t minCount, int64_t maxCount, ResultValueCalculator calculator) {
    _rate = rate;
    ShowRate();
    _minCount = minCount;
    _maxCount = maxCount;
    _resultValueCalculator = std::move(calculator);
    _count = maxCount;
    UpdateView();
    OnCountChanged.Invoke(_rate, _count);
}

void ChooseCountView::SetCount(int64_t count) {
    _count = Utils::MathA::Clamp(count, _minCount, _maxCount);
    UpdateView();
    // Raised even when clamping leaves the count as it was.
    OnCountChanged.Invoke(_rate, _count);
}

void ChooseCountView::ShowRate() {
    if (auto* rate = _rateText.Get()) rate->SetText(_rateTextKey, {_rate});
}

void ChooseCountView::UpdateView() {
    if (auto* count = _countText.Get()) count->SetText(_countTextKey.empty() ? "{0:0}" : _countTextKey, {_count});
    if (auto* result = _resultValueText.Get()) {
        // Without a calculator, a rate of 1.5 and a count of 3 give 4.5, shown as 5.
        const int64_t value = _resultValueCalculator ? _resultValueCalculator(_rate, _count)
                                                     : Utils::MathA::Ceil(_rate * static_cast<float>(_count));
        result->SetText(_resultTextKey, {value});
    }
}

void ChooseCountView::SetRateTextKey(std::string key) {
    _rateTextKey = std::move(key);
    // UpdateView does not write the rate text, so it is refreshed separately.
    ShowRate();
    UpdateView();
}

void ChooseCountView::SetCountTextKey(std::string key) {
    _countTextKey = std::move(key);
    UpdateView();
}

void ChooseCountView::SetResultTextKey(std::string key) {
    _resultTextKey = std::move(key);
    UpdateView();
}

} // namespace Library::Widgets
