/*
 * Creates the equipped bath under its own object and slides that object in and out of view.
 * Construct has to come before Start, which uses the signal bus and the data at once. The slide
 * and the leave share `_tween`, and each kills the one before it, so two never pull at the same
 * position.
 */
#include "garage/entrance/MovePlayerMainScene.h"

#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"

namespace App::Scenes {

void MovePlayerMainScene::Construct(const SetupsScript::BathSetup& bathSetup,
                                    CodeBase::Infrastructure::IDataService& service, engine::SignalBus& signalBus,
                                    engine::DiContainer& container) {
    _bathSetup = &bathSetup;
    _service = &service;
    _signalBus = &signalBus;
    _container = &container;
}

void MovePlayerMainScene::Start() {
    _signalBus->Subscribe<Signals::RecreateCharacterOnMainSceneSignal>(*this, [this] { RecreateBath(); });
    utils = {};
    _signalBus->Fire<Signals::OpenCurtainSignal>();
    CreateBath();
    Move(0);
}

void MovePlayerMainScene::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::RecreateCharacterOnMainSceneSignal>(*this);
}

void MovePlayerMainScene::CreateBath() {
    const auto bath = _service->GetBathData();
    const auto* view = _bathSetup->GetBathByType(bath->VorrelBathType);
    // Without a row `character` stays null and no health is announced, yet the callers still slide
    // the empty showcase in.
    if (!view) {
        engine::Log::Error("[Garage] BathSetup has no row for the equipped bath kind " +
                           std::to_string(static_cast<int>(bath->VorrelBathType)) + ": no bath is shown");
        return;
    }
    character = _container->Instantiate(view->BathObject(), &Owner());
    if (auto* body = character->GetComponent<engine::Rigidbody2D>()) {
        body->SetMass(BATH_MASS);
        body->SetFreezeRotation(true);
    }
    const auto health = utils.GetBathHPValueByLevel(bath->Level, bath->VorrelBathType, true);
    _signalBus->Fire(Signals::HealthPointsChangeSignal{true, static_cast<float>(health), 1}); // full: a fraction
}

void MovePlayerMainScene::Move(float delay) {
    // Sent at once, not after the delay: with a delay of 1 the closing signal follows 3 s later.
    _signalBus->Fire(Signals::MoveEffectSignal{false});
    if (_tween) _tween->Kill();
    _tween = engine::TweenLocalPositionX(GetTransform(), SHOWN_X, MOVE_DURATION);
    _tween->SetDelay(delay);
    _tween->OnComplete([this] { _signalBus->Fire(Signals::MoveEffectSignal{true}); });
}

void MovePlayerMainScene::RecreateBath() {
    if (_tween) _tween->Kill();
    _tween = engine::TweenPositionX(GetTransform(), HIDDEN_X, HIDE_DURATION);
    _tween->OnComplete([this] {
        // The old bath goes before the new one is made. The pointer is cleared because CreateBath
        // can return early and would otherwise leave it on a destroyed object.
        if (character) engine::GameObject::Destroy(character);
        character = nullptr;
        CreateBath();
        Move(0);
    });
}

} // namespace App::Scenes
