#pragma once
#include <string>

#include "core/IDataService.h"
#include "core/TutorialStepType.h"
#include "engine/Component.h"
#include "engine/container/DiContainer.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "services/analytics/IAnalytics.h"

namespace App::Signals {
struct SetTutorialStepSignal;
struct TutorialPointerSignal;
} // namespace App::Signals

namespace App::Tutorial {

class HelpView;
class Pointer;

// Runs the tutorial's step script for the whole run: it keeps the step it works on, shows the
// speech view and the pointers, completes a step when told and makes the next one current. The
// scenes decide when a step is due and fire the tutorial signals; while enabled the controller
// hears ShowTutorialSignal, CompleteTutorialSignal, TutorialPointerSignal, SetTutorialStepSignal
// and TutorialViewPointerSignal. It stays for the whole run, also once the main tutorial is over,
// so a later part of the script (second chest, merge, boss) starts whenever the game sets it.
class TutorialController : public engine::Component, public engine::Injectable<TutorialController> {
public:
    static constexpr const char* MAIN_CANVAS_TAG = "mainCanvas";
    static constexpr const char* TUTORIAL_CANVAS_TAG = "tutorialCanvas";
    static constexpr float CLOSE_FADE_TIME = 0.2f;

    // Editor fields: the templates of the pointer object and of the speech view.
    std::string _pointerTemplate;
    std::string _helpViewTemplate;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics,
                   engine::SignalBus& signalBus, engine::DiContainer& container);

    // Called last in start-up: takes the stored step. At TUTORIAL_BATTLE it sends "tutor_game_start"
    // and works on the next step, SHOOT_HIM, which is stored only when that step completes.
    void Setup();
    // A speaking step opens the speech view (under "tutorialCanvas", else "mainCanvas").
    void Show();
    // The speech view, then asks the scene's targets to report themselves; on the ready-button
    // steps the gated buttons are told to switch.
    void ShowHelpViewWithPointer();
    // Turns a pointer request into the current step's pointer kind; a later request replaces the
    // pointer of an earlier one.
    void ShowPointer(const Signals::TutorialPointerSignal& signal);
    // Closes the view and the pointer, stores the step as completed, sends its events and makes
    // its next step current (stored). Nothing while no step is current.
    void CompleteStep();
    void SetSubStep(const Signals::SetTutorialStepSignal& signal);

    TutorialStepType Current() const { return current; }
    HelpView* View() const;
    Pointer* CurrentPointer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Events without a name are not sent: the steps that need none have an empty name.
    void SendEvent(const std::string& eventName);
    engine::GameObject* FindCanvas(const char* tag) const;
    HelpView* CreateView(engine::GameObject* parent);
    Pointer* CreatePointer(engine::GameObject* parent);
    void RemovePointer();

    TutorialStepType current = TutorialStepType::NONE;
    engine::Ref<HelpView> view;
    engine::Ref<Pointer> _pointer;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace App::Tutorial
