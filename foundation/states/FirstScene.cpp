/*
 * Chooses a scene by the step's TutorialAttribute; a step without the attribute gives a null
 * pointer and so counts as "Main".
 */
#include "foundation/states/FirstScene.h"

#include "core/TutorialAttribute.h"
#include "core/utils/ReflectionUtils.h"

namespace CodeBase::Infrastructure::States {

std::string SceneOfTutorialStep(App::Tutorial::TutorialStepType step) {
    const auto* attribute = Library::Utils::ReflectionUtils::GetAttribute<App::Tutorial::TutorialAttribute>(step);
    return attribute && attribute->IsBattle() ? "BattleScene" : "Main";
}

} // namespace CodeBase::Infrastructure::States
