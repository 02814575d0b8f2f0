/*
 * Builds the garage's boss button from a template and sets its look from the player's battle
 * progress. RegisterBossFightButtonTemplate has to run before AddBossFightButton, which
 * instantiates the template by name over the screen's place for it. BuildButton assembles the
 * object in its closed state and hands the controller its pictures, bar and label. Start then
 * finds the image and button on the same object and calls SetupButton, which reads the data
 * service, so Construct must come before Start.
 */
#include "progression/BossFightButtonController.h"

#include <stdexcept>

#include "battle/FightUtils.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/UiLayout.h"

namespace Library::CanvasNamespace {

using App::Battle::FightUtils;
using App::Tutorial::TutorialStepType;

void BossFightButtonController::Construct(engine::SignalBus& signalBus,
                                          CodeBase::Infrastructure::IDataService& dataService,
                                          App::Analytics::IAnalytics& analytics) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _analytics = &analytics;
}

void BossFightButtonController::Start() {
    image = GetComponent<engine::Image>();
    button = GetComponent<engine::Button>();
    SetupButton();
}

// Reads the state once and does not watch it, so later progress shows only if this is called
// again.
void BossFightButtonController::SetupButton() {
    auto& data = *_dataService;
    if (FightUtils::BossBattleIsOpen(data)) {
        if (!data.GetTutorialStepComplete(TutorialStepType::BOSS_OPEN)) {
            // The step is chosen before the tutorial is asked to show, so the second signal finds
            // the boss step already set.
            _signalBus->Fire(App::Signals::SetTutorialStepSignal{TutorialStepType::BOSS_OPEN});
            _signalBus->Fire(App::Signals::ShowTutorialSignal{});
        }
        if (image) image->SetSprite(openSprite);
        if (progressBar) progressBar->SetFillAmount(0);
        if (button) button->SetInteractable(true);
        if (image) {
            auto pulse = engine::TweenAlpha(*image, PULSE_ALPHA, PULSE_TIME);
            // The endless yoyo fades to 0.6 alpha and back. Linking it to the owner ends it with
            // the object, so it does not go on writing to a destroyed image.
            pulse->SetDelay(PULSE_DELAY).SetLoops(-1, engine::LoopType::Yoyo).SetLink(&Owner());
        }
        // Leaves here so that the closed look below does not overwrite the open one.
        return;
    }
    if (toOpenCountText)
        toOpenCountText->SetText(std::to_string(FightUtils::BattlesCount(data)) + "/" +
                                 std::to_string(FightUtils::GetNeedFightsToOpen(data)));
    if (image) image->SetSprite(closedSprite);
    if (progressBar) progressBar->SetFillAmount(FightUtils::ProgressToOpen(data));
    if (button) button->SetInteractable(false);
}

namespace {

// The look covers its place and is itself the button: the picture takes the touches.
void BuildButton(engine::GameObject& root, const nlohmann::json& data) {
    const App::Garage::UiLayout layout(data);
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* controller = root.AddComponent<BossFightButtonController>();
    engine::ReadField(data, "openSprite", controller->openSprite);
    engine::ReadField(data, "closedSprite", controller->closedSprite);
    auto* picture = root.AddComponent<engine::Image>();
    // The button starts closed and without clicks, and stays so until SetupButton has read the
    // real state.
    picture->SetSprite(controller->closedSprite);
    picture->SetRaycastTarget(true);
    root.AddComponent<engine::Button>()->SetInteractable(false);
    layout.Place("Title", root);
    controller->progressBar = layout.Place("ProgressBar", root).GetComponent<engine::Image>();
    // The controller fills the bar through its image, so a layout entry without one stops the
    // build with a data error instead of leaving a bar that never moves.
    if (!controller->progressBar) throw engine::DataError("", "elements", "'ProgressBar' needs a sprite");
    controller->toOpenCountText = &App::Garage::UiLayout::Label(layout.Place("ToOpenCount", root));
}

} // namespace

void RegisterBossFightButtonTemplate(engine::Templates& templates) {
    templates.RegisterOnce(BOSS_FIGHT_BUTTON_TEMPLATE, BuildButton);
}

BossFightButtonController& AddBossFightButton(engine::GameObject& garageScreen) {
    auto* place = garageScreen.FindChild("BossButton");
    // A screen without the place is a setup mistake, reported before anything is instantiated.
    if (!place) throw std::invalid_argument("The garage's screen has no 'BossButton' place for the boss button");
    auto* copy = engine::Templates::Get().Instantiate(BOSS_FIGHT_BUTTON_TEMPLATE, place);
    return *copy->GetComponent<BossFightButtonController>();
}

} // namespace Library::CanvasNamespace
