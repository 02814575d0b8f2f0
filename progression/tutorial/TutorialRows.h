#pragma once
#include "core/TutorialAttribute.h"
#include "core/TutorialStepType.h"

namespace App::Tutorial {

// The step table's row of a step; a step without a row is a broken table (std::logic_error).
const TutorialAttribute& RowOf(TutorialStepType step);

} // namespace App::Tutorial
