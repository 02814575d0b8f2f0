#pragma once
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollRect;
} // namespace engine

namespace Library::CanvasNamespace {

// A list that scrolls one step per swipe: the content jumps by the distance of four items (fading
// out and back in), up or down by the swipe, as long as the list can go that way.
class StepByStepScrollController : public engine::Component, public engine::IBeginDragHandler {
public:
    static constexpr int MIN_CHILDREN = 13; // fewer do not step
    static constexpr int STEP_ITEMS = 4;
    static constexpr float MOVE = 0.2f;
    static constexpr float FADE_IN = 0.1f;

    // Editor fields.
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;
    engine::GameObject* _content = nullptr;

    // The step: the world distance between the content's first and fifth children, or 0.
    void CalculateScrollDistance();
    float Distance() const { return _distance; }
    void OnBeginDrag(engine::PointerEventData& data) override;

protected:
    void Start() override { CalculateScrollDistance(); }

private:
    float _distance = 0;
};

} // namespace Library::CanvasNamespace
