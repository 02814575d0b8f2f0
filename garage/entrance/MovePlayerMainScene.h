#pragma once
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/DiContainer.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Tween.h"
#include "garage/BathSetup.h"
#include "garage/CardCharactaristicsUtils.h"

namespace App::Scenes {

// The garage's showcase of the player's vorrel: the equipped bath made from its template, its health
// announced, slid into view; when the player changes the bath it leaves, and the new one comes in.
// Only one bath is ever shown: a change while one is under way takes over from it.
class MovePlayerMainScene : public engine::Component, public engine::Injectable<MovePlayerMainScene> {
public:
    static constexpr float SHOWN_X = -12; // local
    static constexpr float MOVE_DURATION = 2;
    static constexpr float HIDDEN_X = -25; // world
    static constexpr float HIDE_DURATION = 1.4f;
    static constexpr float BATH_MASS = 4;

    void Construct(const SetupsScript::BathSetup& bathSetup, CodeBase::Infrastructure::IDataService& service,
                   engine::SignalBus& signalBus, engine::DiContainer& container);

    // Slides the showcase to its place after `delay` seconds.
    void Move(float delay);
    // Sends the showcase off, then brings it back with the bath now equipped.
    void RecreateBath();

    engine::GameObject* Character() const { return character; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void CreateBath();

    const SetupsScript::BathSetup* _bathSetup = nullptr;
    CodeBase::Infrastructure::IDataService* _service = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::DiContainer* _container = nullptr;
    engine::GameObject* character = nullptr;
    SetupsScript::CardCharactaristicsUtils utils;
    engine::TweenPtr _tween; // the slide or the leave under way
};

} // namespace App::Scenes
