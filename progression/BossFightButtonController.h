#pragma once
#include <string>

#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "services/analytics/IAnalytics.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Templates;
class Text;
} // namespace engine

namespace Library::CanvasNamespace {

// The garage's boss button, on an object with an image and a button. Its look is set once, when
// its scene starts: while the current boss is open it shows the open picture, pulses and takes
// clicks (pointing the tutorial at it the first time); otherwise it shows the closed picture, the
// battles won towards the boss out of those needed ("2/5") with the bar filled to their ratio, and
// does not react. What a click does is the button's own data.
class BossFightButtonController : public engine::Component, public engine::Injectable<BossFightButtonController> {
public:
    static constexpr float PULSE_ALPHA = 0.6f;
    static constexpr float PULSE_TIME = 0.6f;
    static constexpr float PULSE_DELAY = 0.25f;

    // Editor fields.
    std::string openSprite;
    std::string closedSprite;
    engine::Image* progressBar = nullptr;
    engine::Text* toOpenCountText = nullptr;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   App::Analytics::IAnalytics& analytics);

    void SetupButton();

protected:
    void Start() override;

private:
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    App::Analytics::IAnalytics* _analytics = nullptr;
};

inline constexpr const char* BOSS_FIGHT_BUTTON_TEMPLATE = "BossFightButton";

// "BossFightButton": the boss button's look (its pictures, title, bar and count) laid over the
// place the garage's screen keeps for it, by its file in data/templates/. Registered once.
void RegisterBossFightButtonTemplate(engine::Templates& templates);

// The boss button placed on the garage's screen, over its "BossButton" place.
BossFightButtonController& AddBossFightButton(engine::GameObject& garageScreen);

} // namespace Library::CanvasNamespace
