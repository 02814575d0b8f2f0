/*
 * Switches the tutorial pointer between the hand, the arrow and neither. Setup chooses by pointer
 * type: the hand is shown within the call, the arrow by a routine that first waits. Showing one
 * look hides the other, and a look that is not assigned is skipped.
 */
#include "progression/tutorial/Pointer.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "progression/tutorial/AbstractPointerVariant.h"

namespace App::Tutorial {

namespace {
void Show(AbstractPointerVariant* variant, bool shown) {
    if (variant) variant->Owner().SetActive(shown);
}
} // namespace

void Pointer::Setup(PointerType pointerType, engine::GameObject* target, engine::GameObject* targetCard,
                    SetupsScript::WeaponType weaponType, bool isMerge, bool isMirror, float delay) {
    switch (pointerType) {
    case PointerType::HAND:
        if (targetCard) return SetupHand(weaponType, target, *targetCard, false, isMerge, isMirror);
        // SetupHand takes the card by reference, so a hand step without a card shows neither look.
        return SetupMaskPointer();
    case PointerType::ARROW:
    case PointerType::ARROW_AND_WHOLE:
        SetupMaskPointer(); // nothing shows until the arrow's delay has passed
        StartRoutine(SetupArrow(target, delay, isMirror));
        return;
    default: return SetupMaskPointer();
    }
}

void Pointer::SetupHand(SetupsScript::WeaponType weaponType, engine::GameObject* target, engine::GameObject& targetCard,
                        bool isClickAnim, bool isMerge, bool isMirror) {
    Show(hand.Get(), true);
    Show(arrow.Get(), false);
    if (hand) hand->Setup(weaponType, target, targetCard, isClickAnim, isMerge, isMirror);
}

engine::Routine Pointer::SetupArrow(engine::Ref<engine::GameObject> target, float delay, bool isMirror) {
    // A delay of zero or less still waits for the next frame, so the arrow is not shown within
    // Setup's own call.
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    else co_await engine::NextFrame{};
    Show(hand.Get(), false);
    Show(arrow.Get(), true);
    // The target is held as a Ref and tested after the wait, because it may have been destroyed
    // meanwhile.
    if (arrow && target) arrow->Setup(*target, isMirror);
}

void Pointer::SetupMaskPointer() {
    Show(hand.Get(), false);
    Show(arrow.Get(), false);
}

} // namespace App::Tutorial
