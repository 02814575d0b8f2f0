/*
 * Answers a request for a pointer target with the scene object listed for the current tutorial
 * step. The list is filled when the template is built, the subscription is made in Start, and each
 * signal then leads to a fresh lookup of both the step and the object.
 */
#include "progression/tutorial/TutorialPointerTargetHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Signals.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"

namespace App::Tutorial {

// The JSON library finds this function through the namespace of TutorialPointerTarget, so it has
// to stay in that namespace.
void from_json(const nlohmann::json& json, TutorialPointerTarget& entry) {
    engine::ReadField(json, "stepType", entry.stepType);
    engine::ReadField(json, "target", entry.target);
}

void TutorialPointerTargetHandler::Construct(engine::SignalBus& signalBus,
                                             CodeBase::Infrastructure::IDataService& dataService) {
    _signalBus = &signalBus;
    _dataService = &dataService;
}

void TutorialPointerTargetHandler::Start() {
    _signalBus->Subscribe<Signals::TutorialSendTargetSignal>(*this, [this] { SendTutorialTarget(); });
}

void TutorialPointerTargetHandler::OnDisable() {
    // The bus is still null when the component is disabled before Construct has run.
    if (_signalBus) _signalBus->Unsubscribe<Signals::TutorialSendTargetSignal>(*this);
}

void TutorialPointerTargetHandler::SendTutorialTarget() {
    const TutorialStepType step = _dataService->GetTutorialCurrentStep();
    const auto entry = std::find_if(tutorialTargets.begin(), tutorialTargets.end(),
                                    [step](const TutorialPointerTarget& e) { return e.stepType == step; });
    if (entry == tutorialTargets.end()) return;
    // The object is looked up by name on each request, so no pointer to it is kept between
    // signals. With the entry MANA_HELP and "Mana", a request during MANA_HELP looks for the
    // object named "Mana".
    engine::GameObject* target = engine::GameObject::Find(entry->target);
    if (!target) return;
    _signalBus->Fire(Signals::TutorialPointerSignal{target, nullptr, false, SetupsScript::WeaponType::NONE});
}

void RegisterTutorialPointerTargets(engine::Templates& templates) {
    const auto build = [](engine::GameObject& root, const nlohmann::json& data) {
        auto* handler = root.AddComponent<TutorialPointerTargetHandler>();
        engine::ReadOptionalField(data, "tutorialTargets", handler->tutorialTargets);
    };
    // Both scenes share one builder; their lists differ only through the data passed to it.
    templates.Register(TutorialPointerTargetHandler::MAIN_TEMPLATE, build);
    templates.Register(TutorialPointerTargetHandler::BATTLE_TEMPLATE, build);
}

} // namespace App::Tutorial
