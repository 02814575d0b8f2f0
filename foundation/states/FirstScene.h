#pragma once
#include <string>

#include "core/TutorialStepType.h"

namespace CodeBase::Infrastructure::States {

// "BattleScene" when the step is played in battle, else "Main".
std::string SceneOfTutorialStep(App::Tutorial::TutorialStepType step);

} // namespace CodeBase::Infrastructure::States
