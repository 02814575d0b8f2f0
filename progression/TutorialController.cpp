/*
 * Drives the tutorial from signals: a scene's request is matched with the row of the current step,
 * which decides what is shown, which events go out and which step follows. The current step lives
 * both here and in the data service, and the two can differ after Setup. Construct has to run
 * before Setup and before enabling, since the handlers use its pointers and OnEnable subscribes
 * only when the bus is there. One speech view and one pointer are tracked at a time, so the
 * pointer is removed before another is made.
 */
#include "progression/TutorialController.h"

#include "core/Signals.h"
#include "core/TutorialAttribute.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/container/SignalBus.h"
#include "progression/tutorial/HelpView.h"
#include "progression/tutorial/Pointer.h"
#include "progression/tutorial/TutorialRows.h"
#include "progression/tutorial/TutorialTemplates.h"

namespace App::Tutorial {

void TutorialController::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                   Analytics::IAnalytics& analytics, engine::SignalBus& signalBus,
                                   engine::DiContainer& container) {
    _dataService = &dataService;
    _analytics = &analytics;
    _signalBus = &signalBus;
    _container = &container;
    // Templates set in the editor win; the defaults fill only empty fields.
    if (_pointerTemplate.empty()) _pointerTemplate = POINTER_TEMPLATE;
    if (_helpViewTemplate.empty()) _helpViewTemplate = HELP_VIEW_TEMPLATE;
}

void TutorialController::Setup() {
    current = _dataService->GetTutorialCurrentStep();
    // Only the copy in memory moves on. The store still holds TUTORIAL_BATTLE, so a restart before
    // the step completes comes through here and sends the event again.
    if (current == TutorialStepType::TUTORIAL_BATTLE) {
        SendEvent("tutor_game_start");
        current = TutorialStepType::SHOOT_HIM;
    }
}

void TutorialController::Show() {
    const TutorialAttribute& row = RowOf(current);
    if (!row.NeedVorrDialog()) return;
    SendEvent(row.AmplitudeStartEvent());
    engine::GameObject* canvas = FindCanvas(TUTORIAL_CANVAS_TAG);
    // With neither canvas in the scene CreateView returns null and no view opens, though the start
    // event has already gone out.
    if (!canvas) canvas = FindCanvas(MAIN_CANVAS_TAG);
    if (auto* created = CreateView(canvas)) created->Setup(current);
}

void TutorialController::ShowHelpViewWithPointer() {
    const TutorialStepType stored = _dataService->GetTutorialCurrentStep();
    Show();
    _signalBus->Fire(Signals::TutorialSendTargetSignal{false});
    // The switch uses the stored step, not current: after Setup at TUTORIAL_BATTLE the store still
    // says TUTORIAL_BATTLE while current is SHOOT_HIM.
    switch (stored) {
    case TutorialStepType::READY_BUTTON_HELP:
    case TutorialStepType::READY_BUTTON_HELP_2:
    case TutorialStepType::READY_BUTTON_HELP_3:
    case TutorialStepType::READY_BUTTON_HELP_4: _signalBus->Fire<Signals::ButtonInteractableInTutor>(); break;
    default: break;
    }
}

void TutorialController::ShowPointer(const Signals::TutorialPointerSignal& signal) {
    engine::GameObject* mainCanvas = FindCanvas(MAIN_CANVAS_TAG);
    const TutorialAttribute& row = RowOf(current);
    engine::GameObject* target = signal.PointerTarget.Get();
    const PointerType kind = row.PointerType();
    if (kind == PointerType::NONE) return;
    // The other kinds dereference the target below, while MASK can do without one. Checking here,
    // before any event or removal, means a refused request leaves the earlier pointer in place.
    if (!target && kind != PointerType::MASK) {
        engine::Log::Warning("The tutorial step " + engine::EnumName(current) +
                             " was asked to point at nothing; it shows no pointer");
        return;
    }
    // A pointer placed on the target, mirrored when the step says so.
    const auto placed = [&](bool mirrored) -> Pointer* {
        Pointer* pointer = CreatePointer(mainCanvas);
        if (!pointer) return nullptr;
        auto& transform = pointer->Owner().GetTransform();
        transform.SetPosition(target->GetTransform().Position());
        if (mirrored) {
            engine::Vector3 scale = transform.LocalScale();
            // Negating the scale keeps the template's size: an x of 2 becomes -2, where writing -1
            // would also shrink it.
            scale.x = -scale.x;
            transform.SetLocalScale(scale);
        }
        return pointer;
    };
    const auto darken = [&] {
        // CreateView also stores the new view in the view field, so CompleteStep fades this one
        // when the row asks for it.
        if (HelpView* whole = CreateView(mainCanvas)) {
            whole->SetupWhole();
            whole->SetBlackOutProperties(*target);
        }
    };
    switch (kind) {
    case PointerType::HAND:
        SendEvent(row.AmplitudeStartEvent());
        // Removal comes first because CreatePointer overwrites _pointer; after that the old object
        // could no longer be reached from here.
        RemovePointer();
        // The hand receives the end target and the target separately and a fixed last argument of
        // 0; the arrow kinds pass the target twice and take that value from the row.
        if (Pointer* pointer = placed(row.IsMirror()))
            pointer->Setup(kind, signal.PointerEndTarget.Get(), target, signal.WeaponType, signal.IsMergeTutorial,
                           row.IsMirror(), 0);
        break;
    case PointerType::ARROW:
        SendEvent(row.AmplitudeStartEvent());
        RemovePointer();
        if (Pointer* pointer = placed(row.IsMirror()))
            pointer->Setup(kind, target, target, signal.WeaponType, false, row.IsMirror(), row.Dealy());
        break;
    case PointerType::MASK:
        RemovePointer();
        if (Pointer* pointer = CreatePointer(mainCanvas)) pointer->SetupMaskPointer();
        // MASK opens no view of its own and sends no start event; it adjusts the blackout of a
        // view that is already open, and only when a target was given.
        if (view && target) view->SetBlackOutProperties(*target);
        break;
    case PointerType::WHOLE:
        SendEvent(row.AmplitudeStartEvent());
        RemovePointer();
        darken();
        break;
    case PointerType::ARROW_AND_WHOLE:
        SendEvent(row.AmplitudeStartEvent());
        RemovePointer();
        darken();
        // The object itself is placed unmirrored here; the row's mirror flag reaches the pointer
        // only through its Setup.
        if (Pointer* pointer = placed(false))
            pointer->Setup(kind, target, target, signal.WeaponType, false, row.IsMirror(), row.Dealy());
        break;
    default: break;
    }
}

void TutorialController::CompleteStep() {
    if (current == TutorialStepType::NONE) return; // nothing to complete between the script's parts
    // The row is fetched before current changes, as it supplies both the completion event and the
    // next step of the step being closed.
    const TutorialAttribute& row = RowOf(current);
    // A view whose row doesn't ask for closing stays open, whereas the pointer is removed in
    // either case.
    if (view && row.IsCloseAfterFirstClick()) view->Fade(0, CLOSE_FADE_TIME);
    RemovePointer();
    _dataService->SetTutorialStepComplete(current);
    if (current == TutorialStepType::MERGE_POINTER_2) {
        _dataService->SetExtensionUnlock(Extension::MERGE_TUTOR_END, true);
        SendEvent("tutor_merge_complete");
    }
    // TUTORIAL_BATTLE is still recorded as complete and the script still advances; only its
    // completion event is held back.
    if (current != TutorialStepType::TUTORIAL_BATTLE) SendEvent(row.AmplitudeCompleteEvent());
    current = row.NextStep();
    // Storing the new step lets Setup resume from it in the next run.
    _dataService->SetTutorialCurrentStep(current);
}

// Jumps straight to a step: the step being left is not marked complete, no event is sent and
// nothing is shown or removed. This can also leave NONE, which CompleteStep can't do.
void TutorialController::SetSubStep(const Signals::SetTutorialStepSignal& signal) {
    current = signal.StepType;
    _dataService->SetTutorialCurrentStep(current);
}

void TutorialController::OnEnable() {
    // Without Construct there is no bus and nothing is subscribed. Each subscription made here
    // needs its counterpart in OnDisable, or the bus would keep calling a disabled controller.
    if (!_signalBus) return;
    _signalBus->Subscribe<Signals::ShowTutorialSignal>(*this, [this] { Show(); });
    _signalBus->Subscribe<Signals::CompleteTutorialSignal>(*this, [this] { CompleteStep(); });
    _signalBus->Subscribe<Signals::TutorialPointerSignal>(
        *this, [this](const Signals::TutorialPointerSignal& signal) { ShowPointer(signal); });
    _signalBus->Subscribe<Signals::SetTutorialStepSignal>(
        *this, [this](const Signals::SetTutorialStepSignal& signal) { SetSubStep(signal); });
    _signalBus->Subscribe<Signals::TutorialViewPointerSignal>(*this, [this] { ShowHelpViewWithPointer(); });
}

void TutorialController::OnDisable() {
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::ShowTutorialSignal>(*this);
    _signalBus->Unsubscribe<Signals::CompleteTutorialSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialPointerSignal>(*this);
    _signalBus->Unsubscribe<Signals::SetTutorialStepSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialViewPointerSignal>(*this);
}

void TutorialController::SendEvent(const std::string& eventName) {
    if (!eventName.empty()) _analytics->SendEvent(eventName);
}

HelpView* TutorialController::View() const { return view.Get(); }

Pointer* TutorialController::CurrentPointer() const { return _pointer.Get(); }

engine::GameObject* TutorialController::FindCanvas(const char* tag) const {
    return engine::GameObject::FindWithTag(tag);
}

HelpView* TutorialController::CreateView(engine::GameObject* parent) {
    // ShowPointer hands over the result of FindCanvas unchecked, so a missing canvas ends here as
    // null, and callers test for that.
    if (!parent || !_container) return nullptr;
    view = _container->Instantiate<HelpView>(_helpViewTemplate, parent);
    return view.Get();
}

Pointer* TutorialController::CreatePointer(engine::GameObject* parent) {
    if (!parent || !_container) return nullptr;
    _pointer = _container->Instantiate<Pointer>(_pointerTemplate, parent);
    return _pointer.Get();
}

void TutorialController::RemovePointer() {
    if (_pointer) engine::GameObject::Destroy(&_pointer->Owner());
    // Clearing the reference makes a second call do nothing and lets CurrentPointer report null
    // straight away.
    _pointer = nullptr;
}

} // namespace App::Tutorial
