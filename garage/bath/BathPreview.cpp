/*
 * Shows the equipped bath as a model and a card, both read from the data service. Start builds the
 * two and subscribes to RecreateCharacterOnMainSceneSignal, which DragBathCard::Equip fires after
 * a swap; the handler then replaces both. Construct must have run before Start, since the builders
 * use the injected pointers.
 */
#include "garage/bath/BathPreview.h"

#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/container/DiContainer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "garage/card/Card.h"

namespace App::Dialogs::BathCollection {

using Tutorial::TutorialStepType;

void BathPreview::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                            const SetupsScript::BathSetup& bathSetup, engine::DiContainer& container) {
    _signalBus = &signalBus;
    _service = &dataService;
    _bathSetup = &bathSetup;
    _container = &container;
}

void BathPreview::Start() {
    CreateBath();
    CreateBathCard();
    _signalBus->Subscribe<Signals::RecreateCharacterOnMainSceneSignal>(*this, [this] { RecreateBath(); });
}

void BathPreview::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::RecreateCharacterOnMainSceneSignal>(*this);
}

void BathPreview::CreateBath() {
    const auto bath = _service->GetBathData();
    const auto* view = _bathSetup->GetBathByType(bath->VorrelBathType);
    if (!view) {
        engine::Log::Error("[Garage] BathSetup has no row for the equipped bath kind " +
                           std::to_string(static_cast<int>(bath->VorrelBathType)) + ": the preview shows no bath");
        return;
    }
    character = _container->Instantiate(view->BathObject(), &Owner());
    auto& transform = character->GetTransform();
    transform.SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
    auto position = transform.LocalPosition();
    // Lowers the model by 85 in its parent's units; its own scale of 80 doesn't multiply this
    // offset.
    position.y -= MODEL_DROP;
    transform.SetLocalPosition(position);
    if (auto* body = character->GetComponent<engine::Rigidbody2D>()) {
        // Kinematic, so gravity and collisions don't move the model out of its place.
        body->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
        body->SetFreezeRotation(true);
    }
    for (auto* sprite : character->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingLayerName = SORTING_LAYER;
}

void BathPreview::CreateBathCard() {
    if (!card) return;
    card->Setup(_service->GetBathData());
    // With no target this disables the card's drag, so the equipped bath can't be dragged out of
    // the preview.
    card->SetDrag(false);
}

void BathPreview::RecreateBath() {
    if (_service->GetTutorialCurrentStep() == TutorialStepType::FIRST_BATH_POINTER) {
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire(Signals::TutorialSendTargetSignal{false});
    }
    if (character) engine::GameObject::Destroy(character);
    // Cleared because CreateBath returns early when the kind has no row, which would otherwise
    // leave a pointer to the destroyed model.
    character = nullptr;
    CreateBath();
    CreateBathCard();
}

} // namespace App::Dialogs::BathCollection
