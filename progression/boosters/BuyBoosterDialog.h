#pragma once
#include <cstdint>

#include "core/BoosterType.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "foundation/CounterUtility.h"
#include "progression/BoosterSetup.h"
#include "ui/dialogs/Dialog.h"

namespace App::Boosters {

// Buys one booster of a kind for soft money. Too little money does nothing; a purchase adds one to
// the stock, saves it, takes the price and fires BoosterAmountChanged. The dialog stays open, so the
// player may buy again.
class BuyBoosterDialog : public engine::DerivedInjectable<BuyBoosterDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* TEMPLATE = "BuyBoosterDialog";

    // Editor fields.
    engine::Ref<engine::Image> boosterIcon;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::RichText> boosterCost, boosterTitle;

    void Construct(CodeBase::Infrastructure::CounterUtility& counterUtility) { _counterUtility = &counterUtility; }

    void Setup(const BoosterInfoSetup& row);
    void BuyBooster();

protected:
    void OnDisable() override;

private:
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    int64_t _boosterCost = 0;
    BoosterType _boosterType = BoosterType::NONE;
};

} // namespace App::Boosters
