#pragma once
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace App::Battle {

// The notice on the result screen that a chest was won: a child of the result screen that pops in
// when it is activated and pops out on ok or a tap beside it (closing ends the double-reward offer).
// While exactly two battles are won (the chest tutorial's moment) it has no close button, and
// closing it takes the player to "Main". It is hidden, never destroyed, so it can show again.
class ChestNotificationView : public engine::DerivedInjectable<ChestNotificationView, Library::Dialogs::Dialog> {
public:
    static constexpr float PUNCH = 0.15f;
    static constexpr float PUNCH_SECONDS = 0.2f;

    // Editor fields.
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Image> chestImage;

    void Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine);

    void SetChestImage(const std::string& sprite);
    void ShowAnimation();
    void HideNotification();
    // Closing is hiding the notice.
    void Hide() override { HideNotification(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CodeBase::Infrastructure::CounterUtility& Utility();
    bool AtChestTutorial();

    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    std::optional<CodeBase::Infrastructure::CounterUtility> _utility;
    int _ok = -1;
    bool _hiding = false;
};

} // namespace App::Battle
