#pragma once
#include "battle/BattleEvent.h"

namespace App::Battle {

// The battle's six shared events, by which the states reach the weapons and the player's hand
// without holding them. They are one set per engine (made on first use, gone with the engine), so
// battles of one run share them. Weapons add listeners when they are mounted and never take them
// out: a listener added with an owner is skipped once its owner is destroyed, and dropped.
//
//   event                 fired by                                     heard by
//   ActivateCardsEvent    pre-battle (false), preparing (true, false)  the player's hand
//   CompleteFightState    the fight controller's routine at its end    the fighting state
//   PreparingWeaponEvent  the fight controller as a fight starts       mounted weapons
//   ResettingWeaponEvent  the fighting state as a round ends           mounted weapons
//   BeforePreparingState  the fighting state's routine as it begins    the umbrella
//   AntiFreezeState       nothing                                      anti-freeze items
//
// CompleteFightState loses all its listeners when the fighting state hears it and when the scene
// flow's splitter is entered after a scene load.
class CustomEventManager {
public:
    template <class... Args>
    using Event = BattleEvent<Args...>;

    static Event<bool>& ActivateCardsEvent();
    static Event<>& CompleteFightState();
    static Event<>& PreparingWeaponEvent();
    static Event<>& ResettingWeaponEvent();
    static Event<>& BeforePreparingState();
    static Event<>& AntiFreezeState();

    static void InvokeActivateCardsEvent(bool active) { ActivateCardsEvent().Invoke(active); }
    static void InvokeCompleteFightState() { CompleteFightState().Invoke(); }
    static void InvokePreparingWeaponEvent() { PreparingWeaponEvent().Invoke(); }
    static void InvokeResettingWeaponEvent() { ResettingWeaponEvent().Invoke(); }
    static void InvokeBeforePreparingState() { BeforePreparingState().Invoke(); }
};

} // namespace App::Battle
