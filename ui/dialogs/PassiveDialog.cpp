/*
 * Draws the away results once in Start, shows them and pays them in two steps: the battle counts
 * at once, the money when Hide closes a visible dialog. Both payments go through the counter
 * utility that Start creates, so a Hide before Start pays nothing.
 */
#include "ui/dialogs/PassiveDialog.h"

#include <string>

#include "core/CounterType.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"

namespace Library::Dialogs {

using CodeBase::Infrastructure::CounterType;

void PassiveDialog::Start() {
    Dialog::Start();
    _utility.emplace(*_dataService, *_signalBus);
    HideOnClick(&*OK);

    moneyValue = static_cast<float>(engine::Random::Range(MONEY_MIN, MONEY_END));
    moneyText->SetText("+" + std::to_string(static_cast<int>(moneyValue)));

    const int wins = engine::Random::Range(WINS_MIN, WINS_END);
    const int defeats = engine::Random::Range(DEFEATS_MIN, DEFEATS_END);
    winCount->SetText(std::to_string(wins));
    defeatedCount->SetText(std::to_string(defeats));
    winBack->SetSprite(wins > defeats ? highLight : noHighLight);
    defeatingBack->SetSprite(wins > defeats ? noHighLight : highLight);

    _utility->AppendMoney(CounterType::BATTLES_WIN, static_cast<float>(wins));
    _utility->AppendMoney(CounterType::BATTLES_LOOSE, static_cast<float>(defeats));
}

void PassiveDialog::Hide() {
    // Read before the base Hide runs, so that the check sees the state the dialog had when the
    // call came.
    const bool closing = Visible();
    Dialog::Hide();
    if (closing && _utility) _utility->AppendMoney(CounterType::DEFAULT_MONEY, moneyValue);
}

} // namespace Library::Dialogs
