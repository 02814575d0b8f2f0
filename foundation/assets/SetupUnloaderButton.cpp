/*
 * Wires a click on the object's button to freeing the bath settings, so that the next request
 * loads them again.
 */
#include "foundation/assets/SetupUnloaderButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "foundation/assets/AddressableManager.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The listener captures nothing and looks the manager up at each click, so it holds no pointer to
// it from Start.
void SetupUnloaderButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("SetupUnloaderButton: no button on '" + Owner().Path() + "'");
        return;
    }
    // Plain code reaches the addressable manager through its singleton instance.
    button->OnClick().AddListener(
        [] { AddressableManager::Instance().GetSetupHelper().FreeSetup(SetupType::BathSetup); });
}

} // namespace CodeBase::Infrastructure::AssetManagement
