#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/runtime/Event.h"
#include "ui/text/TextAdapter.h"

namespace engine {
class Button;
}

namespace Library::Widgets {

// Gives the result shown for a rate and a count.
using ResultValueCalculator = std::function<int64_t(float rate, int64_t count)>;
// Takes the rate and the new count.
using CountChangeHandler = CodeBase::Infrastructure::Delegate<float, int64_t>;

// Chooses an amount between two bounds: more and less buttons step by the count's decimal
// magnitude (or by a fixed ChangeStep), and optional texts show the rate and the result of the rate
// and the count. A count outside the bounds is clamped, never refused. Every change of the count
// refreshes the view and raises OnCountChanged.
//
// More adds 1 up to 9, 10 from 10 to 99, 100 from 100 to 999 ... up to 100,000,000 from then on;
// less subtracts 1 up to 10, 10 from 11 to 100, 100 from 101 to 1,000 ... (so more from 99 gives
// 109 and less from 101 gives 1, before clamping).
class ChooseCountView : public engine::Component {
public:
    // Editor fields. The count text is required, the rate and result texts are optional; an empty
    // count text key shows the plain number.
    engine::Ref<Text::TextAdapter> _countText;
    std::string _countTextKey;
    engine::Ref<engine::Button> _lessButton, _moreButton;
    int64_t _maxCount = 0, _minCount = 0;
    engine::Ref<Text::TextAdapter> _rateText;
    std::string _rateTextKey;
    std::string _resultTextKey;
    engine::Ref<Text::TextAdapter> _resultValueText;
    ResultValueCalculator _resultValueCalculator;

    // 0: the magnitude steps; any other value: a fixed step.
    int64_t ChangeStep = 0;
    CodeBase::Infrastructure::Event<float, int64_t> OnCountChanged;

    int64_t Count() const { return _count; }
    float Rate() const { return _rate; }
    Text::TextAdapter* CountText() const { return _countText.Get(); }

    const std::string& RateTextKey() const { return _rateTextKey; }
    void SetRateTextKey(std::string key);
    const std::string& CountTextKey() const { return _countTextKey; }
    void SetCountTextKey(std::string key);
    const std::string& ResultTextKey() const { return _resultTextKey; }
    void SetResultTextKey(std::string key);

    // Shows the rate, stores the bounds and the calculator (empty: the rate times the count,
    // rounded up) and starts at the maximum.
    void Setup(float rate, int64_t minCount, int64_t maxCount, ResultValueCalculator calculator);
    void SetCount(int64_t count);

    // The steps of the more and less buttons when ChangeStep is 0.
    static int64_t MoreStep(int64_t count);
    static int64_t LessStep(int64_t count);

protected:
    // Binds the more and less buttons.
    void Start() override;
    // Writes the count and the result texts.
    virtual void UpdateView();

private:
    void ShowRate();
    void More();
    void Less();

    int64_t _count = 0;
    float _rate = 0;
};

} // namespace Library::Widgets
