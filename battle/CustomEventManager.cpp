/*
 * Keeps the battle's events together in one struct and hands out references to its members, so
 * listeners and callers work on the same event objects.
 */
#include "battle/CustomEventManager.h"

#include "engine/PerEngine.h"

namespace App::Battle {
namespace {
struct Events {
    CustomEventManager::Event<bool> activateCards;
    CustomEventManager::Event<> completeFightState;
    CustomEventManager::Event<> preparingWeapon;
    CustomEventManager::Event<> resettingWeapon;
    CustomEventManager::Event<> beforePreparingState;
    CustomEventManager::Event<> antiFreezeState;
};
// The set is looked up on each call. Holding it in a static reference would tie later calls to the
// first engine's events, which are gone once that engine is.
Events& Current() { return engine::PerEngine<Events>(); }
} // namespace

CustomEventManager::Event<bool>& CustomEventManager::ActivateCardsEvent() { return Current().activateCards; }
CustomEventManager::Event<>& CustomEventManager::CompleteFightState() { return Current().completeFightState; }
CustomEventManager::Event<>& CustomEventManager::PreparingWeaponEvent() { return Current().preparingWeapon; }
CustomEventManager::Event<>& CustomEventManager::ResettingWeaponEvent() { return Current().resettingWeapon; }
CustomEventManager::Event<>& CustomEventManager::BeforePreparingState() { return Current().beforePreparingState; }
CustomEventManager::Event<>& CustomEventManager::AntiFreezeState() { return Current().antiFreezeState; }

} // namespace App::Battle
