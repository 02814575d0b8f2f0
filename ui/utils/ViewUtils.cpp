/*
 * Stateless helpers that fit the view to the screen, unpack byte colours, measure label text and
 * find objects by name.
 */
#include "ui/utils/ViewUtils.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/ui/Screen.h"

namespace Library::Utils {

float ViewUtils::ScreenHalfHeight() {
    const auto& screen = engine::Screen::Get();
    // A 1080 x 2340 screen gives 2.1667 / 1.7777778 = 1.21875, hence a half height of 7.8.
    float ratio = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) / 1.7777778f;
    return std::max(ratio, 1.0f) * BaseScreenHalfHeight;
}

Color32 ViewUtils::NewColor(uint32_t aCol) {
    auto channel = [aCol](int shift) { return static_cast<uint8_t>((aCol >> shift) & 0xFFu); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

float ViewUtils::GetOneLineTextWidth(const engine::Text& label) {
    return static_cast<float>(engine::Utf8Length(label.GetText()) * static_cast<size_t>(label.CharacterAdvance()));
}

engine::GameObject* ViewUtils::FindInChildren(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = parent.Owner();
    if (object.Name() == name) return &object;
    // The first match ends the search, so among duplicate names the earliest in depth-first order
    // wins; null means no object matched.
    for (engine::GameObject* child : object.Children())
        if (auto* found = FindInChildren(child->GetTransform(), name)) return found;
    return nullptr;
}

} // namespace Library::Utils
