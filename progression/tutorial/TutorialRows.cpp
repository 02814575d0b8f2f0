/*
 * Looks up a step's attribute row by reflection and returns a reference to it, throwing with the
 * step's name when there is none.
 */
#include "progression/tutorial/TutorialRows.h"

#include <stdexcept>
#include <string>

#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"

namespace App::Tutorial {

const TutorialAttribute& RowOf(TutorialStepType step) {
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<TutorialAttribute>(step);
    if (!row) throw std::logic_error("the tutorial step " + engine::EnumName(step) + " has no attribute row");
    return *row;
}

} // namespace App::Tutorial
