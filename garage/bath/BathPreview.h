#pragma once
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/BathSetup.h"

class Card;
namespace engine {
class DiContainer;
class GameObject;
} // namespace engine

namespace App::Dialogs::BathCollection {

// The equipped bath in the bath collection: its model (a copy of the kind's template, scaled up and
// set kinematic) and its card, rebuilt whenever the equipped bath changes.
class BathPreview : public engine::Component, public engine::Injectable<BathPreview> {
public:
    static constexpr float MODEL_SCALE = 80;
    static constexpr float MODEL_DROP = 85;
    static constexpr const char* SORTING_LAYER = "Near Foreground";

    // Editor field: the card that shows the equipped bath.
    Card* card = nullptr;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   const SetupsScript::BathSetup& bathSetup, engine::DiContainer& container);

    void CreateBath();
    void CreateBathCard();
    // The model built before goes (that one, whatever else the preview holds), then both again.
    void RecreateBath();

    engine::GameObject* Character() const { return character; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::GameObject* character = nullptr;
    const SetupsScript::BathSetup* _bathSetup = nullptr;
    CodeBase::Infrastructure::IDataService* _service = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace App::Dialogs::BathCollection
