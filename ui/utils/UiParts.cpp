/*
 * Builds the objects a screen is made of under a given parent. PlaceRect creates, sizes and
 * positions the object; PlaceLabel and PlacePicture go through it, add their one component to the
 * result and return that component with its raycast target off.
 */
#include "ui/utils/UiParts.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Library::Utils {

engine::GameObject& PlaceRect(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                              engine::Vector2 size) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *object;
}

engine::Text* PlaceLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                         engine::Vector2 size) {
    auto* text = PlaceRect(name, parent, position, size).AddComponent<engine::Text>();
    // A label that stayed a raycast target would take touches meant for a control beneath it.
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* PlacePicture(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                            engine::Vector2 size) {
    auto* image = PlaceRect(name, parent, position, size).AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

} // namespace Library::Utils
