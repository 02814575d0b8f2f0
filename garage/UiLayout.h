#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Library::Lists {
class RecycleListView;
}

namespace App::Garage {

// The editor's placement of the garage's screen elements, read from a template's "elements": each
// element by name with its anchor (a point of the parent, 0..1), its position from there, its size, and
// optionally its picture and its label.
class UiLayout {
public:
    struct Element {
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 position{};
        engine::Vector2 size{100, 100};
        std::string sprite;
        std::string text;
        bool labelled = false; // the data gives a text, perhaps empty
        int fontSize = 28;
        // Of a button the tutorial gates: the feature (an Extension's name) it waits for, "NONE" for one
        // that only answers the tutorial's switching; empty: not a tutorial button.
        std::string gate;
    };

    // How a recycled list lays out its items, read from a template's data:
    //   {"lineSize": 3, "grid": true, "horizontal": false, "item": "DeckCard"}
    struct ListLook {
        int lineSize = 1;
        bool grid = false;
        bool horizontal = false;
        std::string item; // the item template
    };

    // Reads data["elements"]; a malformed element is an engine::DataError naming it.
    explicit UiLayout(const nlohmann::json& data);

    // The element's object under `parent`: a rectangle, with an image when it has a picture (taking
    // touches when `touchable`) and a "Label" child when it has a label. An element the data does
    // not place is an engine::DataError naming it.
    engine::GameObject& Place(const std::string& name, engine::GameObject& parent, bool touchable = false) const;
    // A placed element with a button, gated by the tutorial when the element has a "gate". An unknown
    // feature is an engine::DataError naming the element.
    engine::Button& PlaceButton(const std::string& name, engine::GameObject& parent) const;
    // A placed scroll view clipping its content, with the recycled list on the content (anchored at
    // the top, or at the left when horizontal).
    Library::Lists::RecycleListView& PlaceList(const std::string& name, engine::GameObject& parent,
                                               const ListLook& look) const;
    // The root of a list item's template: its rectangle sized by the data's "size" ([width, height])
    // and anchored at the top middle, as rows go downward from the top of a list's content.
    static engine::RectTransform& ListItemRoot(engine::GameObject& root, const nlohmann::json& data);
    // The label of a placed element (its "Label" child).
    static engine::Text& Label(engine::GameObject& element);
    // A rectangle covering its parent.
    static engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent);

private:
    std::map<std::string, Element> _elements;
};

void from_json(const nlohmann::json& json, UiLayout::ListLook& look);

} // namespace App::Garage
