#pragma once
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "services/analytics/IAnalytics.h"

namespace engine {
class Button;
}

namespace App::Controllers {

// The auto-build button of the weapon collection dialog: the deck becomes the first DeckUtils::CardLimit
// cards of the collection, in its order (see DeckUtils::AutoBuild).
class AutoBuildController : public engine::Component, public engine::Injectable<AutoBuildController> {
public:
    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   Analytics::IAnalytics& analytics);

    void AutoBuild();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* autoBuild = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Controllers
