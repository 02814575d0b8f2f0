#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
} // namespace engine

namespace App::Dialogs::Merge {

// A row of dots beside a merge slot (or between them) that lights up dot by dot, a glow running
// along it, DOT_WAIT apart; then the action runs.
class DotsAnim : public engine::Component {
public:
    static constexpr float DOT_WAIT = 0.01f;
    static constexpr float FADE = 0.3f;

    // Editor fields.
    std::vector<engine::Image*> dots;
    engine::GameObject* effect = nullptr;
    std::string active, nonActive;
    engine::CanvasGroup* _canvasGroup = nullptr;

    // Lights the row; `action` (may be empty) runs after the last dot.
    void ActivateRoutine(std::function<void()> action);
    // The row fades out and every dot goes dark.
    void FadeOut();
    void FadeIn();

private:
    engine::Routine DotsAnimRoutine(std::function<void()> action);
};

} // namespace App::Dialogs::Merge
