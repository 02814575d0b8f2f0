#pragma once
#include <string>

#include "core/IDataService.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/drag/AbstractDrag.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class DiContainer;
}

namespace App::Dialogs::BathCollection {

// The drag of a bath card of the bath collection. A gesture that starts sideways (0 to 50 or 130 to
// 230 degrees) drags a copy of the card; one that starts up or down scrolls the list. A copy dropped
// less than DROP_DISTANCE (in x and y) from the preview equips the bath: the equipped record takes
// its kind and level (keeping its own ID), the dragged entry leaves the collection and the bath
// equipped before joins it. A second finger ends the gesture as a release.
class DragBathCard : public Merge::AbstractDrag, public engine::Injectable<DragBathCard> {
public:
    static constexpr float DROP_DISTANCE = 3.0f; // world units
    static constexpr float SCROLL_SPEED = 0.25f; // world units per pixel-second
    static constexpr float DIMMED = 0.5f;

    // Editor field: the template the copy is made of (the card's own).
    std::string cloneTemplate;

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                   CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& container);

    void Setup(CardPtr data, bool clone, engine::Transform* target) override;
    using AbstractDrag::Setup;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static bool DragAngle(float angle) { return (angle >= 0 && angle <= 50) || (angle >= 130 && angle <= 230); }

    engine::GameObject* Clone() const { return clone; }

protected:
    void Start() override;
    void ResetCard() override;

private:
    void CloneCard();
    void Equip();

    SetupsScript::CardCharactaristicsUtils _charactaristicsUtils;
    CardPtr _bathData;
    engine::Transform* target = nullptr;
    engine::Transform* contentPos = nullptr;
    engine::GameObject* clone = nullptr;
    bool _ignoreCard = false;
    bool isClone = false;
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace App::Dialogs::BathCollection
