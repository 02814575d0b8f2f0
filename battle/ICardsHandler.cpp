/*
 * Searches the active scene, root by root, for a component that is a battle hand and whose class
 * has the wanted name.
 */
#include "battle/ICardsHandler.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/states/TypeNames.h"

namespace App::Battle {

// typeid on the dereferenced component gives its concrete class, so a base class name finds
// nothing.
ICardsHandler* FindCardsHandler(const char* className) {
    for (auto* root : engine::SceneManager::Get().ActiveScene().Roots())
        for (auto* component : root->GetComponentsInChildren<engine::Component>(true))
            if (auto* hand = dynamic_cast<ICardsHandler*>(component);
                hand && CodeBase::Infrastructure::States::ShortTypeName(typeid(*component)) == className)
                return hand;
    return nullptr;
}

} // namespace App::Battle
