#pragma once
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CounterUtility.h"
#include "progression/BattlePassUtility.h"

namespace Core::Cheats {

// The scene's entry to the cheat panel: a scene button calls InitCheats, whose first call makes the
// window under `container` and registers the game's cheats; every call shows the window. Until
// then no key or touch opens anything.
class CheatsController : public engine::Component, public engine::Injectable<CheatsController> {
public:
    engine::Ref<engine::RectTransform> container;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::CounterUtility& counterUtility,
                   App::Dialogs::BattlePass::BattlePassUtility& battlePass);

    void InitCheats();

private:
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    App::Dialogs::BattlePass::BattlePassUtility* _battlePass = nullptr;
    bool _initialized = false;
};

} // namespace Core::Cheats
