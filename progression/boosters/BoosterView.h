#pragma once
#include <memory>
#include <optional>

#include "core/BoosterInfo.h"
#include "core/BoosterType.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "foundation/CounterUtility.h"
#include "progression/BoosterSetup.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Boosters {

// One row of the boosters dialog: a booster kind with its icon, title and stock. Rows are locked
// until the player's wins (BATTLES_WIN plus BOSS_BATTLES_WIN) are greater than the settings'
// threshold. Unlocked, a tap on the icon chooses the kind (BUSTER_IN_HAND -> BUSTER_CHOSEN),
// unchooses it, or, with none in stock (NO_BUSTERS), opens the buy dialog. Each choice is saved.
// Starting a row forgets the choices made at an earlier opening.
class BoosterView : public engine::Component, public engine::Injectable<BoosterView> {
public:
    static constexpr const char* TEMPLATE = "BoosterRow";
    static constexpr const char* AVAILABLE_TERM = "booster_available";
    static constexpr float LOCKED_ALPHA = 0.5f;

    // Editor fields.
    const BoosterSetup* boosterSetup = nullptr;
    engine::Ref<engine::Button> boosterIcon;
    engine::Ref<engine::Image> boosterChosen, buyBooster, popup;
    engine::Ref<engine::RichText> boostersAmount, boosterTitle, availabilityText;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   Library::Dialogs::DialogsContainer& dialogsContainer);

    void Setup(BoosterType type);
    void SetBoosterState(BoosterState state);
    void OnBusterClicked();
    BoosterState State() const { return _boosterState; }
    // The row's kind once set up; NONE before.
    BoosterType Kind() const { return _boosterInfoSetup ? _boosterInfoSetup->BoosterType() : BoosterType::NONE; }
    bool Unlocked() const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ChooseBuster(BoosterType type, bool isChoose, BoosterState state);
    void UpdateBoosters(const Signals::BoosterAmountChanged& signal);
    void ShowAmount();
    std::shared_ptr<DAO::BoosterInfo> FirstRecordOf(BoosterType type) const;

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    std::shared_ptr<DAO::BoosterInfo> _boosterInfo;
    BoosterState _boosterState = BoosterState::NONE;
    const BoosterInfoSetup* _boosterInfoSetup = nullptr;
    std::optional<CodeBase::Infrastructure::CounterUtility> _counterUtility;
};

} // namespace App::Boosters
