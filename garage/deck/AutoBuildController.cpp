/*
 * Rebuilds the deck on a button press or on the tutorial's signal, both ending in AutoBuild.
 * Construct has to run before either can arrive, since AutoBuild uses the bus and the data service
 * unchecked. The subscription lasts only while the component is enabled.
 */
#include "garage/deck/AutoBuildController.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "garage/deck/DeckUtils.h"

namespace App::Controllers {

void AutoBuildController::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                                    Analytics::IAnalytics& analytics) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _analytics = &analytics;
}

void AutoBuildController::Start() {
    autoBuild = GetComponent<engine::Button>();
    if (!autoBuild) return;
    autoBuild->OnClick().AddListener([this] {
        // Sent here and not in AutoBuild, so a build started by the tutorial is not counted as a
        // press.
        _analytics->SendEvent("auto-equip");
        AutoBuild();
    });
}

void AutoBuildController::OnEnable() {
    if (_signalBus) _signalBus->Subscribe<Signals::AutoBuildTutorSignal>(*this, [this] { AutoBuild(); });
}

void AutoBuildController::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::AutoBuildTutorSignal>(*this);
}

void AutoBuildController::AutoBuild() {
    // The deck is changed before the signal, so lists that refresh on it read the new deck.
    DeckUtils(*_dataService).AutoBuild();
    _signalBus->Fire<Signals::UpdateItemsInListSignal>();
    _dataService->UpdateCardCollectionData();
    _dataService->UpdateBattleCardInfoData();
}

} // namespace App::Controllers
