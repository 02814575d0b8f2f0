#pragma once
#include <string>

#include "core/Extension.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace engine {
class Button;
}

namespace App::Tutorial {

// A button gated by a feature unlock: hidden and not interactable until the feature is unlocked,
// shown at once when it is (TutorialButtonSignal). ButtonInteractableInTutor makes it re-check.
// Its state always follows the unlock; nothing toggles it, so repeated or missed signals cannot
// leave a locked button usable or an unlocked one dead.
class TutorialButton : public engine::Component, public engine::Injectable<TutorialButton> {
public:
    Extension _extension = Extension::NONE; // editor field; NONE: not gated

    // Makes the button on `button` a tutorial button waiting for the feature named `gate` (an Extension's
    // name; NONE: answers only the tutorial's switching). An unknown name is an engine::DataError.
    static TutorialButton& Gate(engine::GameObject& button, const std::string& gate);

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus);

    void Activator();
    void SwitchButtonEnable();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HearTheTutorialsSwitch();

    engine::Ref<engine::Button> btn;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    bool _started = false;
};

} // namespace App::Tutorial
