/*
 * Keeps a button in step with the unlock state of one feature. Construct supplies the data service
 * and the signal bus; after that Start and two signals trigger a fresh look at the unlock.
 * Activator sets both visibility and interactability, SwitchButtonEnable only the latter.
 */
#include "ui/tutorial/TutorialButton.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/ui/Button.h"

namespace App::Tutorial {

TutorialButton& TutorialButton::Gate(engine::GameObject& button, const std::string& gate) {
    // The name is parsed before the component is added, so an unknown one leaves the button
    // unchanged.
    const auto feature = engine::TryParseEnum<Extension>(gate);
    if (!feature) throw engine::DataError("", "gate", "'" + gate + "' is no feature the tutorial unlocks");
    auto* gated = button.AddComponent<TutorialButton>();
    gated->_extension = *feature;
    return *gated;
}

void TutorialButton::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    // A scene's buttons are injected after they were first enabled: they listen from here then.
    if (IsActiveAndEnabled()) HearTheTutorialsSwitch();
}

void TutorialButton::Awake() { btn = Owner().GetComponent<engine::Button>(); }

void TutorialButton::Start() {
    _started = true;
    // This subscription lasts until OnDestroy, not OnDisable: Activator may deactivate the object,
    // which must still hear the signal that shows it again.
    _signalBus->Subscribe<Signals::TutorialButtonSignal>(*this, [this] { Activator(); });
    Activator();
}

void TutorialButton::OnEnable() {
    // Before Construct there is no bus; Construct then subscribes if the component is already
    // enabled.
    if (_signalBus) HearTheTutorialsSwitch();
}

void TutorialButton::HearTheTutorialsSwitch() {
    _signalBus->Unsubscribe<Signals::ButtonInteractableInTutor>(*this); // once, however often enabled
    _signalBus->Subscribe<Signals::ButtonInteractableInTutor>(*this, [this] { SwitchButtonEnable(); });
}

void TutorialButton::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::ButtonInteractableInTutor>(*this);
}

void TutorialButton::OnDestroy() {
    if (_signalBus && _started) _signalBus->Unsubscribe<Signals::TutorialButtonSignal>(*this);
}

void TutorialButton::Activator() {
    // Without a feature, visibility and interactability stay as they are here, whereas
    // SwitchButtonEnable makes such a button interactable.
    if (_extension == Extension::NONE) return;
    const bool unlocked = _dataService->GetExtensionUnlock(_extension);
    Owner().SetActive(unlocked);
    if (btn) btn->SetInteractable(unlocked);
}

void TutorialButton::SwitchButtonEnable() {
    if (!btn) return;
    btn->SetInteractable(_extension == Extension::NONE || _dataService->GetExtensionUnlock(_extension));
}

} // namespace App::Tutorial
