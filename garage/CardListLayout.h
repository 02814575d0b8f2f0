#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/FilterType.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace App::Dialogs::Merge {
class FilterButtonHandler;
}

namespace App::Garage {

class UiLayout;

// What the garage's card dialogs' templates share beside their lists (UiLayout::PlaceList).

// A filter tab placed as `name`, with its new-cards mark (the element "<name>NewCards"); `looks`
// holds its "active" and "nonActive" icons.
Dialogs::Merge::FilterButtonHandler& AddFilterTab(const UiLayout& layout, const std::string& name,
                                                  engine::GameObject& parent, Dialogs::Merge::FilterType filter,
                                                  const nlohmann::json& looks);

// The template data's [x, y] spacing under `key`.
engine::Vector2 ReadSpacing(const nlohmann::json& data, const std::string& key);

} // namespace App::Garage
