#include "foundation/assets/TransferSceneButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"

namespace CodeBase::Infrastructure::AssetManagement {

void TransferSceneButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("TransferSceneButton: no button on '" + Owner().Path() + "'");
        return;
    }
    // Straight through the engine, outside the game state machine; loaded at the end of the next
    // frame, not inside the click.
    button->OnClick().AddListener([] { engine::SceneManager::Get().LoadSceneAsync(SCENE); });
}

} // namespace CodeBase::Infrastructure::AssetManagement
