#pragma once
#include <string>

#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/drag/AbstractDrag.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class DiContainer;
}

namespace App::Dialogs::Merge {

// The drag of a card of the merge list: a copy of the card follows the finger while the card dims;
// dropped less than DROP_DISTANCE (in x and y) from a free slot, the copy lies in that slot (the left
// one first), else it goes and the card lights up again. A second finger stops the gesture.
class DragMerge : public AbstractDrag, public engine::Injectable<DragMerge> {
public:
    static constexpr float DROP_DISTANCE = 1.0f; // world units
    static constexpr float DIMMED = 0.4f;

    // Editor field: the template the copy is made of (the card's own).
    std::string cloneTemplate;

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                   engine::DiContainer& container);

    void Setup(CardPtr cardInfo, MergePlace* left, MergePlace* right) override;
    using AbstractDrag::Setup;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    engine::GameObject* Clone() const { return clone; }

protected:
    void ResetCard() override;

private:
    void CloneCard();
    // Whether the copy lies close enough to the slot, which is free.
    bool TargetPlace(const MergePlace* place) const;
    void WeaponCardPutted(MergePlace& place);
    // Frees each slot that no longer holds a card object.
    void ResetPlaces();

    MergePlace* targetLeft = nullptr;
    MergePlace* targetRight = nullptr;
    CardPtr _cardInfo;
    engine::GameObject* clone = nullptr;
    bool isBathMerge = false;
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace App::Dialogs::Merge
