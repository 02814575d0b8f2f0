#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/runtime/Event.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Library::Widgets {

// Takes the new expanded state.
using ExpandChangeHandler = CodeBase::Infrastructure::Delegate<bool>;

// A button that slides a group of items out of itself and back. When it starts, each item's place
// (as laid out in the editor) is noted and the item moves onto the button; a click expands or
// collapses the group over _animDuration seconds of game time. The event is raised when a change
// begins.
class ItemsSlider : public engine::Component {
public:
    // Editor fields.
    float _animDuration = 0.2f;
    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<engine::RectTransform>> _items;

    bool Expanded() const { return _expanded; }
    // Nothing when the state does not change; not animated, the items are placed at once.
    void SetExpanded(bool expanded, bool animated);

    CodeBase::Infrastructure::Event<bool> OnExpandChanged;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceItems();

    engine::Vector2 _initPosition{};
    float _progress = 0;
    std::vector<engine::Vector2> _visiblePositions;
    bool _expanded = false;
};

} // namespace Library::Widgets
