#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Library::Utils {

// The pieces the screens' templates are built of, placed by their centre in the parent's units.
// A rectangle.
engine::GameObject& PlaceRect(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                              engine::Vector2 size);
// A text label that lets touches through.
engine::Text* PlaceLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                         engine::Vector2 size);
// A picture that lets touches through.
engine::Image* PlacePicture(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                            engine::Vector2 size);

} // namespace Library::Utils
