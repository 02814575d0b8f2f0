/*
 * Builds the button that opens the cheat panel, together with the controller it drives. The
 * controller sits on the button's own object and gets the canvas rectangle as its container before
 * a click can call InitCheats.
 */
#include "cheats/CheatsSettings.h"

#include "cheats/CheatsController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::Cheats {

engine::GameObject& AddCheatsButton(engine::GameObject& canvas) {
    auto* object = engine::RectTransform::Create("CheatsButton", &canvas);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta({120, 80});
    rect->SetAnchoredPosition({290, -60}); // beside the boss button, clear of the garage's others
    object->AddComponent<engine::Image>()->SetColor({1, 0.4f, 0.1f, 0.8f});
    auto* label = engine::RectTransform::Create("Caption", object);
    auto* labelRect = label->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the caption follow the button's
    // size.
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("Cheats");
    // The caption covers the whole button, so it must not take the touches meant for it.
    text->SetRaycastTarget(false);
    auto* controller = object->AddComponent<CheatsController>();
    controller->container = canvas.GetComponent<engine::RectTransform>();
    object->AddComponent<engine::Button>()->OnClick().AddListener([held = engine::Ref<CheatsController>(controller)] {
        if (held) held->InitCheats();
    });
    return *object;
}

} // namespace Core::Cheats
