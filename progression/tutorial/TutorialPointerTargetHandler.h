#pragma once
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "core/TutorialStepType.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace engine {
class Templates;
}

namespace App::Tutorial {

// A step whose pointer target no dialog sends itself, and the scene object it points at (by name).
struct TutorialPointerTarget {
    TutorialStepType stepType = TutorialStepType::NONE;
    std::string target;
};

// The scene's list of such targets: on TutorialSendTargetSignal it points at the current step's
// entry, the first in the list; a step without an entry, or whose object is not in the scene,
// gets nothing.
class TutorialPointerTargetHandler : public engine::Component, public engine::Injectable<TutorialPointerTargetHandler> {
public:
    static constexpr const char* MAIN_TEMPLATE = "TutorialPointerTargetsMain";
    static constexpr const char* BATTLE_TEMPLATE = "TutorialPointerTargetsBattle";

    std::vector<TutorialPointerTarget> tutorialTargets; // editor field

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService);
    void SendTutorialTarget();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

// Registers both scenes' lists; their entries are read from their template files,
// {"tutorialTargets": [{"stepType": "MANA_HELP", "target": "Mana"}, ...]}.
void RegisterTutorialPointerTargets(engine::Templates& templates);

} // namespace App::Tutorial
