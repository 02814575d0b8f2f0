#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace App::Achievements {

// A tab button of the tasks screen: a click runs the tab's action, then shows the active look.
class TaskFilterButtonHandler : public engine::Component {
public:
    // Editor fields.
    engine::Button* filterButton = nullptr;
    engine::Image* icon = nullptr;
    std::string active;
    std::string nonActive;

    void AddListener(std::function<void()> action);
    void ChangeSprite(bool isActive);
    void Interactable(bool interact);
};

} // namespace App::Achievements
