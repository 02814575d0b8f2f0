#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Templates;
class Text;
} // namespace engine

namespace Vantrel::GDPR::Logic::View {

// The consent view's template "GDPR": a shade over the whole parent that takes every touch, and
// on it the panel (its canvas group) with the title, the description, the two links joined by
// "and", and the "AcceptButton" and "DeclineButton". The layout is editor data
// (data/templates/GDPR.json): "panel" and each element by name, {"x", "y", "width", "height"},
// "color" (the panel's or a button's, "#RRGGBB[AA]") and, for labels and buttons, "fontSize" and
// "textColor"; what is left out keeps the built-in layout.
struct GdprViewTemplate {
    // Registers the template, once.
    static void EnsureRegistered(engine::Templates& templates);
    static void Build(engine::GameObject& root, const nlohmann::json& data);

    struct Layout {
        float x = 0, y = 0, width = 100, height = 100;
        int fontSize = 32;
        engine::Color color{1, 1, 1, 1};
        engine::Color textColor{0, 0, 0, 1};
    };

private:
    // A button with press feedback and its label.
    static engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, const Layout& layout,
                                      engine::Ref<engine::Text>& label);
};

} // namespace Vantrel::GDPR::Logic::View
