#pragma once
#include <memory>

#include "core/FilterType.h"
#include "core/ICardInfo.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/PointerEvents.h"

class Card;
namespace engine {
class Image;
}

namespace App::Dialogs::Merge {

class Merge;

// One of the two merge slots. A card dropped on it lies in it until the merge takes it or a double
// tap (two clicks less than DOUBLE_TAP apart) empties the slot again; while a merge runs the slot
// holds its card whatever the taps.
class MergePlace : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::Injectable<MergePlace> {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;

    static constexpr float DOUBLE_TAP = 0.75f;
    static constexpr float FADE = 0.25f;

    // Editor field.
    Merge* _merge = nullptr;

    void Construct(engine::SignalBus& signalBus);

    // Puts the card (its widget and record) into the slot, and tells the controller and the list.
    void Setup(Card& widget, CardPtr info);
    // Empties the slot (the widget goes) and resets the controller.
    void ClearMergePlace();
    // Free again, keeping the record; the widget is forgotten.
    void SetFree();
    bool IsFree() const { return _isFree; }
    const CardPtr& GetCardInfo() const { return _info; }
    Card* GetCard() const { return card; }

    void OnPointerClick(engine::PointerEventData& data) override;

    // The tab a slotted card belongs to: BATH for a bath, LONG_DISTANCE for the two bombs, else the
    // weapon's family.
    static FilterType GetFilterType(const ICardInfo& card);

protected:
    void Start() override;

private:
    void SetCardProperties(Card& widget);

    static constexpr float NO_CLICK = -1000;

    Card* card = nullptr;
    CardPtr _info;
    bool _isFree = true;
    bool _isBathMerge = false;
    float _lastTimeClick = NO_CLICK;
    engine::Image* _cardPlaceImage = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Dialogs::Merge
