/*
 * Fills the dialog's rows from the stored counts and moves a chosen chest into a slot. Start
 * prepares the rows and their buttons; a press, by the player or through the tutorial signal, ends
 * in PlaceChest. That method checks the stored data again, saves the collection and the slots, and
 * then fires ActivateChestSignal, on which the scene's slot controller shows the chest. The dialog
 * closes without placing anything when no slot is empty or the chest is gone.
 */
#include "progression/chests/ChestsContainerDialog.h"

#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/chests/ChestActivation.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Chests {
namespace {

// Hands out the shared row itself, so a change made through the result changes the collection in
// memory; it still has to be saved. Null means that the kind has no row, and of several rows with
// one kind the first counts.
std::shared_ptr<DAO::ChestInfo> RowOf(CodeBase::Infrastructure::IDataService& data, ChestType type) {
    for (const auto& row : data.GetChestCollectionData()->ChestCollection)
        if (row->type == type) return row;
    return nullptr;
}

} // namespace

void ChestsContainerDialog::Construct(Library::Dialogs::DialogsContainer& dialogsContainer,
                                      Analytics::IAnalytics& analytics) {
    _dialogsContainer = &dialogsContainer;
    _analytics = &analytics;
}

engine::GameObject* ChestsContainerDialog::ShowFromShade(Library::Dialogs::DialogsContainer& dialogsContainer,
                                                         Analytics::IAnalytics& analytics) {
    analytics.SendEvent("ui_chests_show", {{"placement", "shade"}});
    return dialogsContainer.ShowChestsContainerDialog<ChestsContainerDialog>();
}

void ChestsContainerDialog::Start() {
    Dialog::Start();
    _signalBus->Subscribe<Signals::ChestOnLocationTutorSignal>(*this, [this] { PlaceChestForTutor(); });
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (_dataService->GetTutorialCurrentStep() == Tutorial::TutorialStepType::OPEN_CHEST_POINTER_HELP)
        _signalBus->Fire(Signals::TutorialPointerSignal{targetForTutor, {}, false, SetupsScript::WeaponType::NONE});
    for (auto& row : chests) {
        const auto stored = RowOf(*_dataService, row.type);
        if (!stored || stored->chestAmount <= 0) {
            if (row.chestParent) row.chestParent->SetActive(false);
            // Skips SetChestInfo as well, so the button of a hidden row gets no listener here and
            // pressing it from code places nothing.
            continue;
        }
        SetChestInfo(row);
        SetChestTextTrophiesCount(row);
    }
    if (_canvasGroup) engine::TweenAlpha(*_canvasGroup, 1, FADE_TIME);
    engine::TweenPunchScale(GetTransform(), {PUNCH, PUNCH, PUNCH}, FADE_TIME, 1, 0);
}

void ChestsContainerDialog::OnDisable() {
    _signalBus->Unsubscribe<Signals::ChestOnLocationTutorSignal>(*this);
    for (auto& row : chests)
        if (row.openButton) row.openButton->OnClick().RemoveAllListeners();
}

void ChestsContainerDialog::SetChestInfo(ChestInformationView& row) {
    const auto stored = RowOf(*_dataService, row.type);
    const int count = stored ? stored->chestAmount : 0;
    if (row.chestAmountText) row.chestAmountText->SetText(std::to_string(count));
    if (row.openButton) {
        // Without this, a second call for the same row would leave two listeners, and one press
        // could place two chests.
        row.openButton->OnClick().RemoveAllListeners();
        // Kind and count are copied, since the listener outlives this call. The count can be out
        // of date by the time of the press, so PlaceChest also checks the stored row.
        row.openButton->OnClick().AddListener([this, type = row.type, count] { PlaceChest(type, count); });
    }
    UpdateChestCounterIcon(row, count);
}

void ChestsContainerDialog::SetChestTextTrophiesCount(ChestInformationView& row) {
    const auto* characteristic = _setup ? _setup->GetChestCharacteristic(row.type) : nullptr;
    if (!characteristic || !row.trophiesInfoText) return;
    // The old text becomes the end of the new one, so this may run just once per row: a second
    // call would turn "12 cards" into "12 12 cards".
    row.trophiesInfoText->SetText(std::to_string(characteristic->trophyCount) + " " + row.trophiesInfoText->GetText());
}

void ChestsContainerDialog::UpdateChestCounterIcon(ChestInformationView& row, int count) {
    const bool active = count > 0;
    if (row.notActiveIcon) row.notActiveIcon->Owner().SetActive(!active);
    if (row.activeIcon) row.activeIcon->Owner().SetActive(active);
    if (row.openButton) row.openButton->SetInteractable(active);
    if (row.chestView) engine::TweenAlpha(*row.chestView, active ? 1 : INACTIVE_ALPHA, FADE_TIME);
}

void ChestsContainerDialog::PlaceChestForTutor() {
    for (auto& row : chests)
        if (row.type == ChestType::MINI && row.openButton) {
            // Goes through the button's own listener, so the tutorial follows the same path and
            // checks as a press by the player.
            row.openButton->OnClick().Invoke();
            return;
        }
}

void ChestsContainerDialog::PlaceChest(ChestType type, int countAtSetup) {
    if (countAtSetup <= 0) return;
    auto& slots = _dataService->GetChestSlotsData()->Slots;
    const int64_t remembered = _dataService->GetLong(ChestActivation::CLICKED_SLOT);
    std::shared_ptr<DAO::SlotInfo> slot;
    // The remembered slot is taken if it is still empty; otherwise the next loop takes the first
    // empty one. With 3 remembered but full and slots 2 and 4 empty, the chest goes to 2.
    for (const auto& row : slots)
        if (static_cast<int64_t>(row->ChestSlot) == remembered && row->Empty) slot = row;
    for (const auto& row : slots)
        if (!slot && row->Empty) slot = row;
    const auto stored = RowOf(*_dataService, type);
    if (!slot || !stored || stored->chestAmount <= 0) {
        Hide();
        return;
    }
    {
        // Taking the chest from the store and filling the slot belong together, so both updates
        // share one batch. Its scope closes before the signal below, so the batch is over when the
        // listeners run.
        CodeBase::Infrastructure::WriteBatch batch(*_dataService);
        stored->chestAmount -= 1;
        stored->onLocation = true;
        _dataService->UpdateChestCollectionData();
        slot->Empty = false;
        slot->ChestType = type;
        _dataService->UpdateChestSlotsData();
    }
    _signalBus->Fire(Signals::ActivateChestSignal{static_cast<int32_t>(slot->ChestSlot), type});
    _analytics->SendEvent("chest_start", {{"type", type}});
    Hide();
}

} // namespace App::Chests
