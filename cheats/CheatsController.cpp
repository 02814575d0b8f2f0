/*
 * Connects a scene component to the static cheat panel. Construct has to run before InitCheats,
 * and it keeps only pointers, so the services must outlive this component's use of them.
 */
#include "cheats/CheatsController.h"

#include <stdexcept>

#include "cheats/Cheats.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Core::Cheats {

void CheatsController::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                                 CodeBase::Infrastructure::CounterUtility& counterUtility,
                                 App::Dialogs::BattlePass::BattlePassUtility& battlePass) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _battlePass = &battlePass;
}

void CheatsController::InitCheats() {
    if (!_initialized) {
        // Construct sets all four pointers together, so testing _dataService covers the other
        // three.
        if (!container || !_dataService)
            throw std::logic_error("CheatsController on '" + Owner().Path() +
                                   "' needs its container and its services (inject the scene first)");
        Cheats::Initialize(*container.Get(), true);
        Cheats::InitVorrCheats(*_dataService, *_signalBus, *_counterUtility, *_battlePass);
        // Set last, so after a throw the next call goes through the setup again.
        _initialized = true;
    }
    Cheats::Show();
}

} // namespace Core::Cheats
