#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

class ICardInfo;
namespace engine {
class Canvas;
class Transform;
} // namespace engine
namespace App::SetupsScript {
struct BathSetup;
struct WeaponSetup;
struct WeaponView;
} // namespace App::SetupsScript
namespace App::Battle {
class WeaponEquipingHandler;
}

namespace App::Dialogs::Merge {

class MergePlace;

// The base of every draggable card. Pointer down notes the card's depth and the offset between the
// finger and the card; begin drag lifts the card out of its list (under `parentWhileDragging`,
// keeping its world position); drag keeps the touched point under the finger. While `dragBlocked`
// is set the card neither lifts nor moves. What the release does, and how a card goes back, is each
// subclass's own; so is which of the set-ups it answers (the card widget calls them).
//
// World space is the card's root canvas's: the canvas stands for the scene's camera here.
class AbstractDrag : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler,
                     public engine::IBeginDragHandler {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;
    using Action = std::function<void()>;

    // How many levels above the card's cell it is lifted to while dragged.
    static constexpr int LIFT_LEVELS = 3;

    // A merge drag's set-up.
    virtual void Setup(CardPtr cardInfo, MergePlace* left, MergePlace* right);
    // A drop onto `target`, after which `onDragCompleteSuccessfully` runs.
    virtual void Setup(CardPtr info, engine::Transform* target, Action onDragCompleteSuccessfully);
    // A bath drag's set-up.
    virtual void Setup(CardPtr data, bool clone, engine::Transform* target);
    // A battle drag's set-up.
    virtual void Setup(const SetupsScript::WeaponView* weaponView, CardPtr cardInfo,
                       Battle::WeaponEquipingHandler* equipingHandler);
    // Whether the battle card can be paid for.
    virtual void SetMana(bool mana);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override = 0;
    void OnDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;

    void BlockedDrag(bool blocked) { dragBlocked = blocked; }
    bool DragBlocked() const { return dragBlocked; }
    void SetupSetups(const SetupsScript::BathSetup* bathSetup, const SetupsScript::WeaponSetup* weaponSetup);

    engine::GameObject* ParentWhileDragging() const { return parentWhileDragging; }

protected:
    // The scene-start step: takes the cell, the object to lift the card under and the canvas.
    void Start() override;
    // The pointer's world position at the card's depth.
    engine::Vector3 GetMouseWorldPos() const;
    // Puts the card back.
    virtual void ResetCard() = 0;

    // The unsigned angle in degrees (0 to 180) between a movement and the screen's rightward axis;
    // 0 for a movement shorter than 1e-15.
    static float MovementAngle(engine::Vector2 movement);
    // Whether the nearest canvas group above the card lets pointer rays through while a gesture is
    // not the card's (a scroll): false lets them through, true blocks them again.
    void SetGroupAboveBlocksRaycasts(bool blocks) const;

    const engine::Canvas* _camera = nullptr;
    float mZCoord = 0;
    engine::Vector3 mOffset{};
    engine::GameObject* parentWhileDragging = nullptr;
    bool dragBlocked = false;
    const SetupsScript::BathSetup* _bathSetup = nullptr;
    const SetupsScript::WeaponSetup* _weaponSetup = nullptr;

private:
    // `LIFT_LEVELS` above the cell, or the root canvas's object when the card sits higher up than
    // that in its tree (a template laid out with fewer levels).
    static engine::GameObject* FindParentWhileDragging(engine::GameObject* cell);
    const engine::Canvas& Camera() const;

    engine::GameObject* parentGrid = nullptr;
};

} // namespace App::Dialogs::Merge
