/*
 * Shows one booster's price and sells it. Setup copies the kind and cost out of the settings row
 * and binds the button, and each tap then runs BuyBooster against those copies.
 */
#include "progression/boosters/BuyBoosterDialog.h"

#include <string>

#include "core/CounterType.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "foundation/BoosterGrant.h"
#include "sdk/localization/LocalizationManager.h"

namespace App::Boosters {

using CodeBase::Infrastructure::CounterType;

void BuyBoosterDialog::Setup(const BoosterInfoSetup& row) {
    _boosterType = row.BoosterType();
    _boosterCost = row.BoosterCost();
    if (auto* icon = boosterIcon.Get()) icon->SetSprite(row.BoosterIcon());
    if (auto* cost = boosterCost.Get()) cost->SetText(std::to_string(_boosterCost));
    if (auto* title = boosterTitle.Get()) title->SetText(sdk::LocalizationManager::GetTranslation(row.BoosterTitle()));
    if (auto* button = buyButton.Get()) button->OnClick().AddListener([this] { BuyBooster(); });
}

void BuyBoosterDialog::OnDisable() {
    if (auto* button = buyButton.Get()) button->OnClick().RemoveAllListeners();
}

void BuyBoosterDialog::BuyBooster() {
    // Having exactly the price is enough: with a cost of 50, 50 buys and 49 does nothing.
    if (_counterUtility->GetMoney(CounterType::DEFAULT_MONEY) < static_cast<float>(_boosterCost)) return;
    GrantBoosters(*_dataService, _boosterType, 1);
    _counterUtility->AppendMoney(CounterType::DEFAULT_MONEY, -static_cast<float>(_boosterCost));
    // Fired last, so listeners such as BoosterView find the grant and the payment already made.
    _signalBus->Fire(Signals::BoosterAmountChanged{_boosterType});
}

} // namespace App::Boosters
