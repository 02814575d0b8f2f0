/*
 * Turns placement data into UI objects. The constructor reads every element into a map by name,
 * and Place builds one object from its entry; PlaceButton and PlaceList start from Place and add
 * their own components to the result. Nothing is created while reading, so malformed data fails in
 * the constructor, while a name that is absent fails only when it is placed. The static helpers
 * need no layout and also serve objects built elsewhere.
 */
#include "garage/UiLayout.h"

#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/lists/RecycleListView.h"
#include "ui/tutorial/TutorialButton.h"

namespace App::Garage {

UiLayout::UiLayout(const nlohmann::json& data) {
    nlohmann::json elements;
    engine::ReadField(data, "elements", elements);
    // An array or a plain value is refused here, because the loop below needs the keys as element
    // names.
    if (!elements.is_object()) throw engine::DataError("", "elements", "expected an object of elements by name");
    for (const auto& [name, json] : elements.items()) {
        try {
            Element element;
            engine::ReadOptionalField(json, "anchor", element.anchor);
            engine::ReadOptionalField(json, "position", element.position);
            engine::ReadOptionalField(json, "size", element.size);
            engine::ReadOptionalField(json, "sprite", element.sprite);
            engine::ReadOptionalField(json, "text", element.text);
            // Presence is recorded apart from the content: with "text": "" the element still gets
            // a label child, which Label() can find and fill later, while an element without the
            // key gets none.
            element.labelled = json.contains("text");
            engine::ReadOptionalField(json, "fontSize", element.fontSize);
            engine::ReadOptionalField(json, "gate", element.gate);
            _elements[name] = element;
        } catch (const engine::DataError& error) {
            // A field's error is passed on with the element's name and then "elements", from the
            // inside outwards, so it tells which of the many elements is malformed.
            throw error.InMember(name).InMember("elements");
        }
    }
}

engine::GameObject& UiLayout::Place(const std::string& name, engine::GameObject& parent, bool touchable) const {
    auto found = _elements.find(name);
    if (found == _elements.end()) throw engine::DataError("", "elements", "no element '" + name + "': place it");
    const Element& element = found->second;
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's full size and does not
    // follow the parent's: a size of {100, 100} stays 100 by 100 in a parent of any width.
    rect->SetAnchors(element.anchor, element.anchor);
    rect->SetSizeDelta(element.size);
    rect->SetAnchoredPosition(element.position);
    // A touchable element gets an image even without a picture, since the image carries the
    // raycast flag.
    if (!element.sprite.empty() || touchable) {
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(element.sprite);
        image->SetRaycastTarget(touchable);
    }
    if (element.labelled) {
        auto* label = Stretched("Label", *object).AddComponent<engine::Text>();
        label->SetText(element.text);
        label->SetFontSize(element.fontSize);
        // The label covers the whole element, so it must not take the touches meant for the image
        // beneath it.
        label->SetRaycastTarget(false);
    }
    return *object;
}

engine::Button& UiLayout::PlaceButton(const std::string& name, engine::GameObject& parent) const {
    auto& object = Place(name, parent, true);
    auto* button = object.AddComponent<engine::Button>();
    // Place has already thrown for an unknown name, so at() finds the element here. Only the
    // gate's own error needs the element's name added.
    if (const std::string& gate = _elements.at(name).gate; !gate.empty()) try {
            Tutorial::TutorialButton::Gate(object, gate);
        } catch (const engine::DataError& error) {
            throw error.InMember(name).InMember("elements");
        }
    return *button;
}

Library::Lists::RecycleListView& UiLayout::PlaceList(const std::string& name, engine::GameObject& parent,
                                                     const ListLook& look) const {
    using Library::Lists::RecycleListView;
    // Placed as touchable so that the view has an image to take touches between the items too.
    auto& view = Place(name, parent, true);
    view.AddComponent<engine::RectMask2D>();
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    scroll->horizontal = look.horizontal;
    scroll->vertical = !look.horizontal;
    auto* contentObject = engine::RectTransform::Create("Content", &view);
    auto* content = contentObject->GetComponent<engine::RectTransform>();
    // One point serves as the content's anchor and pivot, so position {0, 0} lays its starting
    // edge on the view's: {0.5, 1} is the top middle of a vertical list, {0, 0.5} the left middle
    // of a horizontal one. A change of the content's size then leaves that edge in place.
    const engine::Vector2 corner = look.horizontal ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1};
    content->SetAnchors(corner, corner);
    content->SetPivot(corner);
    content->SetSizeDelta(view.GetComponent<engine::RectTransform>()->SizeDelta());
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    auto* list = contentObject->AddComponent<RecycleListView>();
    list->_itemSamples = {look.item};
    list->_scrollRect = scroll;
    list->_layoutType =
        look.grid ? RecycleListView::PositionSourceType::GRID : RecycleListView::PositionSourceType::LINEAR;
    list->_orientation =
        look.horizontal ? RecycleListView::Orientation::Horizontal : RecycleListView::Orientation::Vertical;
    list->_lineSize = look.lineSize;
    contentObject->AddComponent<engine::CanvasGroup>();
    return *list;
}

// The "size" is required here, unlike an element's, which falls back to a default. A rectangle
// already on the root is reused, and one is added only when there is none.
engine::RectTransform& UiLayout::ListItemRoot(engine::GameObject& root, const nlohmann::json& data) {
    engine::Vector2 size;
    engine::ReadField(data, "size", size);
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    return *rect;
}

// Found by nlohmann::json through argument-dependent lookup, so it must stay in the namespace of
// UiLayout. All four fields are read as required, so the defaults in ListLook apply only to a look
// built in code.
void from_json(const nlohmann::json& json, UiLayout::ListLook& look) {
    engine::ReadField(json, "lineSize", look.lineSize);
    engine::ReadField(json, "grid", look.grid);
    engine::ReadField(json, "horizontal", look.horizontal);
    engine::ReadField(json, "item", look.item);
}

// Relies on the child name "Label" that Place gives. A missing label is a logic_error rather than
// a DataError, as the caller asked for a label that the element was not built with.
engine::Text& UiLayout::Label(engine::GameObject& element) {
    auto* child = element.FindChild("Label");
    auto* label = child ? child->GetComponent<engine::Text>() : nullptr;
    if (!label) throw std::logic_error("'" + element.Path() + "' has no label: give its element a text");
    return *label;
}

engine::GameObject& UiLayout::Stretched(const std::string& name, engine::GameObject& parent) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners make the size delta a difference from the parent's size, so {0,
    // 0} means exactly as large as the parent, also after the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return *object;
}

} // namespace App::Garage
