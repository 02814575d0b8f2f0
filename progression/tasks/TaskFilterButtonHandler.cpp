/*
 * Connects a tab's button to its action and swaps the icon between two sprites.
 */
#include "progression/tasks/TaskFilterButtonHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace App::Achievements {

void TaskFilterButtonHandler::AddListener(std::function<void()> action) {
    filterButton->OnClick().AddListener([this, action = std::move(action)] {
        action();
        // This runs after the action, so the clicked tab ends up active whatever sprite the action
        // left.
        ChangeSprite(true);
    });
}

void TaskFilterButtonHandler::ChangeSprite(bool isActive) {
    if (icon) icon->SetSprite(isActive ? active : nonActive);
}

void TaskFilterButtonHandler::Interactable(bool interact) { filterButton->SetInteractable(interact); }

} // namespace App::Achievements
