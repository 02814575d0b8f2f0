#pragma once
#include <vector>

#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "engine/container/Injectable.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace App::Chests {

// One row of the stored-chests dialog.
struct ChestInformationView {
    ChestType type = ChestType::NONE;
    engine::Ref<engine::Text> chestAmountText;
    engine::Ref<engine::Text> trophiesInfoText; // its own text is the word shown after the number
    engine::Ref<engine::CanvasGroup> chestView;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Image> notActiveIcon;
    engine::Ref<engine::Image> activeIcon;
    engine::Ref<engine::GameObject> chestParent;
};

// The stored-chests dialog: one row per kind with the chests of that kind waiting to be placed;
// a row's open button places one into a slot (the remembered "clicked_slot" when it is empty, else
// the first empty slot) and closes the dialog. Rows of kinds with none stored are hidden.
class ChestsContainerDialog : public engine::DerivedInjectable<ChestsContainerDialog, Library::Dialogs::Dialog> {
public:
    static constexpr float INACTIVE_ALPHA = 0.4f;
    static constexpr float FADE_TIME = 0.2f;
    static constexpr float PUNCH = 0.15f;

    // Editor fields.
    std::vector<ChestInformationView> chests;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> targetForTutor;
    // Handed by the dialogs container.
    const ChestSetup* _setup = nullptr;

    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer, Analytics::IAnalytics& analytics);

    // Sends "ui_chests_show" (placement "shade") and opens the dialog; returns its scene object.
    static engine::GameObject* ShowFromShade(Library::Dialogs::DialogsContainer& dialogsContainer,
                                             Analytics::IAnalytics& analytics);

    void SetChestSetup(const ChestSetup& setup) { _setup = &setup; }
    void SetChestInfo(ChestInformationView& row);
    void SetChestTextTrophiesCount(ChestInformationView& row);
    void UpdateChestCounterIcon(ChestInformationView& row, int count);
    // Presses the MINI row's open button (the tutorial's placement).
    void PlaceChestForTutor();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PlaceChest(ChestType type, int countAtSetup);

    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Chests
