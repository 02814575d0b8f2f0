#pragma once
#include <memory>

#include "battle/cards/IStater.h"
#include "core/IDataService.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/drag/AbstractDrag.h"
#include "ui/audio/SoundPlayer.h"

class Card;
namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace App::Battle {

class IFastener;

// The battle drag, on the weapon picture of every battle card: in the preparing phase the player drags the
// picture out of the hand. While it is dragged the free mounts of the card's action type grow; on release
// the card is played on the nearest free matching mount within one world unit, a bath item (heal, bomb)
// near its drop point, or, when the picture was lifted more than half a card above its resting place, on
// the first free matching mount (a bath item at once). Otherwise, and for a second bomb in one preparing
// phase or a card that cannot be paid for, the picture flies back. A played card leaves the hand, its
// record goes to the fold pile and the equip service makes the equipment; during the battle tutorial the
// current step completes. When the equip service refuses the card (its weapon cannot be made, which
// costs nothing), the error is logged and the card is back in the hand where it was, playable.
class WeaponStater : public App::Dialogs::Merge::AbstractDrag, public engine::Injectable<WeaponStater>, public IStater {
public:
    static constexpr float MOUNT_GROW = 1.2f;
    static constexpr float CARD_GROW = 1.05f;

    // Editor data.
    engine::Image* PreviewBack = nullptr;  // the backing copy of the picture at its resting place
    engine::RectTransform* card = nullptr; // the card widget's rectangle

    void Construct(CodeBase::Infrastructure::IDataService& dataService, Library::Audio::SoundPlayer* soundPlayer,
                   engine::SignalBus& signalBus);

    void Setup(const SetupsScript::WeaponView* weaponView, CardPtr cardInfo,
               WeaponEquipingHandler* equipingHandler) override;
    void SetMana(bool mana) override { Mana = mana; }
    void SetActivateDrag(bool active) override { ActivateDrag = active; }
    void SetTargets(WeaponEquipingHandler* handler) override { equipingHandler = handler; }
    void SetWeaponActionType(SetupsScript::WeaponActionType actionType) override { weaponViewActionType = actionType; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    bool CanPay() const { return Mana; }
    IFastener* Target() const { return TargetFastener; }

protected:
    void Start() override;
    void ResetCard() override {}

private:
    // Where the release lands: equips or flies back.
    void CheckDrop();
    // Plays the card; a card whose weapon cannot be made is refused (logged) and flies back to its place.
    void Equip();
    // Hides the card widget as played (the last in its row) or shows it unplayed again at `place`.
    static void SetCardPlayed(::Card* widget, bool played, int place);
    void FlyBack();
    void ScaleMounts(bool grow, bool freeOnly);
    // Completes the tutorial step the drop was asked for (battle tutorial steps only).
    void CompleteTutorialStep();
    bool OneTouchAtMost() const;

    WeaponEquipingHandler* equipingHandler = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    const SetupsScript::WeaponView* weaponView = nullptr;
    IFastener* TargetFastener = nullptr;
    engine::GameObject* _parentForDrag = nullptr;
    engine::GameObject* _parent = nullptr;
    ::Card* _cardObject = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CardPtr _cardInfo;
    engine::Image* OurImage = nullptr;
    SetupsScript::WeaponActionType weaponViewActionType = SetupsScript::WeaponActionType::NONE;
    engine::Vector3 _fastenerStartScale = engine::Vector3::One();
    engine::Vector3 _cardStartScale = engine::Vector3::One();
    engine::Vector3 _startPreviewScale = engine::Vector3::One();
    engine::Vector3 _startPreviewPosition{};
    engine::Vector2 startPos{};
    int level = 0;
    engine::SignalBus* _signalBus = nullptr;
    bool ActivateDrag = false;
    // A freshly dealt card is draggable until the hand tells it the mana (which it does at once when it
    // knows it).
    bool Mana = true;
};

} // namespace App::Battle
