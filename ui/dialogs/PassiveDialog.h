#pragma once
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
}

namespace Library::Dialogs {

// The results gathered while the player was away: a random number of wins and defeats, credited to
// the battle counters when it starts, and a random amount of money, credited when the player closes
// it with Hide (once; ForceHide credits nothing). The larger count's background is highlighted
// (the defeats' at equal counts).
class PassiveDialog : public Dialog {
public:
    static constexpr int MONEY_MIN = 35, MONEY_END = 50; // drawn from 35 to 49
    static constexpr int WINS_MIN = 3, WINS_END = 8;
    static constexpr int DEFEATS_MIN = 1, DEFEATS_END = 5;

    // Editor fields.
    engine::Ref<engine::Text> defeatedCount, winCount, moneyText;
    engine::Ref<engine::Image> defeatingBack, winBack;
    std::string highLight, noHighLight; // sprites
    engine::Ref<engine::Button> OK;

    float MoneyValue() const { return moneyValue; }
    void Hide() override;

protected:
    void Start() override;

private:
    std::optional<CodeBase::Infrastructure::CounterUtility> _utility;
    float moneyValue = 0;
};

} // namespace Library::Dialogs
