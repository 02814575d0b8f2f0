/*
 * Builds the tutorial's speech view and pointer objects in code and registers the builders under
 * their template names. Each builder creates the child objects, adds the components and then
 * stores pointers to them in the fields through which HelpView, CloudHelpText, Pointer,
 * HandPointer and ArrowPointer reach their parts. The small helpers at the top keep sizes, anchors
 * and tap handling uniform. A part that is created but not stored in its field is out of reach for
 * the component that drives it.
 */
#include "progression/tutorial/TutorialTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/ArrowPointer.h"
#include "progression/tutorial/CloudHelpText.h"
#include "progression/tutorial/HandPointer.h"
#include "progression/tutorial/HelpView.h"
#include "progression/tutorial/Hider.h"
#include "progression/tutorial/Pointer.h"
#include "progression/tutorial/TutorialPointerTargetHandler.h"

namespace App::Tutorial {
namespace {

constexpr engine::Vector2 CLOUD_POSITION{0, 220};
constexpr engine::Vector2 CLOUD_SIZE{720, 200};
constexpr int CLOUD_FONT_SIZE = 30;              // the longest speech wraps into four lines of the cloud
constexpr engine::Vector2 HOLE_SIZE{4000, 4000}; // the hole's picture darkens well past any screen
constexpr engine::Vector2 POINTER_SIZE{120, 120};
constexpr engine::Color DARK{0, 0, 0, 0.7f};

engine::RectTransform& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 size) {
    auto* rect = engine::RectTransform::Create(name, &parent)->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return *rect;
}

// With the anchors in opposite corners, the size delta is added to the parent's size instead of
// being the size itself, so {0, 0} makes the child exactly as large as its parent.
engine::RectTransform& Stretched(const std::string& name, engine::GameObject& parent) {
    auto& rect = Rect(name, parent, {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

// Pictures ignore taps unless asked otherwise, so the darkening and the cloud that lie over the
// root do not take the tap meant for the Hider.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, bool catchesTaps = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(catchesTaps);
    return *image;
}

void BuildHelpView(engine::GameObject& root, const nlohmann::json&) {
    // The root may already have a rect; it is reused, and one is added only when missing.
    auto* rootRect = root.GetComponent<engine::RectTransform>();
    if (!rootRect) rootRect = root.AddComponent<engine::RectTransform>();
    rootRect->SetAnchors({0, 0}, {1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* view = root.AddComponent<HelpView>();
    view->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
    view->_canvasGroup->SetAlpha(0);
    // The whole view takes the tap that completes the step.
    engine::Color clear{};
    // Zero alpha keeps the picture out of sight while it still serves as the target for taps.
    clear.a = 0;
    Picture(root, "", true).SetColor(clear);
    root.AddComponent<Hider>();

    auto& whole = Stretched("StandartBlackOut", root);
    Picture(whole.Owner(), "Tutorial/BlackOut").SetColor(DARK);
    view->standartBlackOut = &whole.Owner();
    auto& hole = Rect("BlackOut", root, HOLE_SIZE);
    view->blackOut = &Picture(hole.Owner(), "Tutorial/BlackOutHole");
    // The view starts with the whole-screen darkening active and the one with the hole inactive,
    // so the two do not darken the screen twice.
    hole.Owner().SetActive(false);

    auto& cloud = Rect("Cloud", root, CLOUD_SIZE);
    cloud.SetAnchoredPosition(CLOUD_POSITION);
    Picture(cloud.Owner(), "Tutorial/Cloud");
    view->rect = &cloud;
    auto& label = Stretched("Message", cloud.Owner());
    // On a stretched rect a negative delta shrinks it: in the 720 by 200 cloud the label gets 680
    // by 170.
    label.SetSizeDelta({-40, -30}); // a margin inside the cloud
    auto* text = label.Owner().AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    text->SetFontSize(CLOUD_FONT_SIZE);
    // Only the alpha is changed, so the text keeps its default colour while it starts out
    // invisible.
    engine::Color ink = text->GetColor();
    ink.a = 0;
    text->SetColor(ink);
    auto* cloudText = cloud.Owner().AddComponent<CloudHelpText>();
    cloudText->message = text;
    view->_helpText = cloudText;
}

void BuildPointer(engine::GameObject& root, const nlohmann::json&) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(POINTER_SIZE);
    auto* pointer = root.AddComponent<Pointer>();
    pointer->rect = rect;
    pointer->group = root.AddComponent<engine::CanvasGroup>();
    // The pointer is drawn over the thing it points at, so it must let taps through to what lies
    // beneath.
    pointer->group->SetBlocksRaycasts(false);

    auto& handRect = Rect("Hand", root, POINTER_SIZE);
    auto* hand = handRect.Owner().AddComponent<HandPointer>();
    hand->_canvasGroup = handRect.Owner().AddComponent<engine::CanvasGroup>();
    // The hand is hidden twice, by this alpha and by being inactive. Pointer only switches the
    // active state, so the alpha has to be raised separately before the hand can be seen.
    hand->_canvasGroup->SetAlpha(0);
    auto& carried = Rect("IconTarget", handRect.Owner(), POINTER_SIZE);
    hand->iconTarget = &Picture(carried.Owner(), "");
    hand->icon = &Picture(Rect("Icon", handRect.Owner(), POINTER_SIZE).Owner(), "Tutorial/Hand");
    hand->_skeletonGraphic = handRect.Owner().AddComponent<engine::SkeletonAnimation>();
    // The animation names come from HandPointer's own constants, so the list and the code that
    // uses those names cannot drift apart.
    hand->_skeletonGraphic->animations = {{HandPointer::POINT_DOWN, 0.3f, {}}, {HandPointer::POINT_UP, 0.3f, {}}};
    handRect.Owner().SetActive(false);

    auto& arrowRect = Rect("Arrow", root, POINTER_SIZE);
    auto* arrow = arrowRect.Owner().AddComponent<ArrowPointer>();
    arrow->icon = &Picture(arrowRect.Owner(), "Tutorial/Arrow");
    arrow->_graphic = arrowRect.Owner().AddComponent<engine::SkeletonAnimation>();
    arrow->_graphic->animations = {{ArrowPointer::CLICK, 0.6f, {}}};
    arrowRect.Owner().SetActive(false);

    // Pointer reaches its looks only through these two fields. It skips a null one silently, so a
    // forgotten assignment would show up as a missing hand or arrow, not as an error.
    pointer->hand = hand;
    pointer->arrow = arrow;
}

} // namespace

void RegisterTutorialTemplates(engine::Templates& templates) {
    templates.Register(HELP_VIEW_TEMPLATE, BuildHelpView);
    templates.Register(POINTER_TEMPLATE, BuildPointer);
    RegisterTutorialPointerTargets(templates);
}

} // namespace App::Tutorial
