/*
 * Shows the player's baths in a recycled list whose adapter is the dialog itself. CroupBathes
 * copies and orders the collection, and SetupView fills an item from that copy. A bus signal and
 * the cards' drag callback both lead to UpdateItems, which rebuilds the copy and refreshes the
 * list, while another signal changes just the shown level and health. Tutorial steps travel over
 * the same bus and can keep the dialog from closing.
 */
#include "garage/bath/BathCollectionDialog.h"

#include <stdexcept>
#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/bath/BathPreview.h"
#include "garage/card/BathCardHandler.h"
#include "garage/card/Card.h"
#include "garage/deck/CardGrouping.h"

namespace App::Dialogs::BathCollection {

using Tutorial::Extension;
using Tutorial::TutorialStepType;

void BathCollectionDialog::Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                     Analytics::IAnalytics& analytics) {
    _gameInfoService = &gameInfoService;
    _analytics = &analytics;
}

void BathCollectionDialog::Start() {
    Dialog::Start();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (scrollRectCollection) scrollRectCollection->SetVerticalNormalizedPosition(1);
    // The copy is built before the list gets its adapter, because SetupView indexes it by
    // position.
    CroupBathes();
    InitBathInfo();
    if (listViewBath) {
        listViewBath->SetAdapter(this);
        listViewBath->SetItemsPadding(spacingGridBath);
        listViewBath->OnItemsChanged();
    }
    engine::TweenPunchScale(GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 1, 0);
    // Opening the dialog is what this step waits for, so it is completed here, before the signal
    // to show the tutorial.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::MOVE_TO_BATH_COLLECTION_DIALOG) {
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire<Signals::ShowTutorialSignal>();
    }
    _signalBus->Subscribe<Signals::UpdateItemsInListSignal>(*this, [this] { UpdateItems(); });
    _signalBus->Subscribe<Signals::TutorialSendTargetSignal>(*this, [this] { Tutorial(); });
    _signalBus->Subscribe<Signals::UpdateBathSignal>(
        *this, [this](const Signals::UpdateBathSignal& bath) { UpdateBathInfo(bath.BathHP, bath.BathLvl); });
    _analytics->SendEvent("ui_change_bath_show");
}

// The handlers capture this dialog, so they are removed once it is disabled. The bus is still null
// if the dialog is disabled before being given one.
void BathCollectionDialog::OnDisable() {
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::UpdateItemsInListSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialSendTargetSignal>(*this);
    _signalBus->Unsubscribe<Signals::UpdateBathSignal>(*this);
}

engine::Transform* BathCollectionDialog::PreviewTransform() const {
    return bathPreview ? &bathPreview->GetTransform() : nullptr;
}

// The list reuses its items, so one may have shown another bath before: the card's data, drag,
// scale and alpha are set again on every call. A position outside the copy throws from at().
void BathCollectionDialog::SetupView(int position, int, engine::GameObject& item) {
    // Kept as the target for the tutorial pointer in the FIRST_BATH_POINTER step.
    if (position == 0) FirstElem = &item;
    const auto& bath = _currentFilteredBathCards.at(static_cast<std::size_t>(position));
    auto* card = item.GetComponentInChildren<Card>(true);
    if (!card) throw std::logic_error("bath list item '" + item.Path() + "' carries no Card");
    card->Owner().SetActive(true);
    card->Setup(bath);
    card->SetDrag(true, PreviewTransform(), [this] { UpdateItems(); });
    if (auto* handler = card->BathCardHandlerProperty()) handler->SetBathDrag(bath, PreviewTransform(), false);
    card->ActivateNewCardIcon();
    item.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

// Grouping works on a copy, so the order of the stored collection stays as it is.
void BathCollectionDialog::CroupBathes() {
    _currentFilteredBathCards = _dataService->GetBathCollection()->BathDatas.Copy();
    Cards::GroupPairsFirst(_currentFilteredBathCards);
}

// The count covers the whole collection, while level and health belong to the equipped bath.
void BathCollectionDialog::InitBathInfo() {
    const auto equipped = _dataService->GetBathData();
    if (bathCount) bathCount->SetText(std::to_string(_dataService->GetBathCollection()->BathDatas.size()));
    if (bathLevel) bathLevel->SetText(std::to_string(equipped->Level));
    if (bathHP)
        bathHP->SetText(std::to_string(SetupsScript::CardCharactaristicsUtils{}.GetBathHPValueByLevel(
            equipped->Level, equipped->VorrelBathType, true)));
}

// The figures come from the signal and are not read back from the data service. The effect is
// switched on here and not in InitBathInfo, so opening the dialog does not trigger it.
void BathCollectionDialog::UpdateBathInfo(int64_t hp, int level) {
    if (effect) effect->SetActive(true);
    if (bathLevel) bathLevel->SetText(std::to_string(level));
    if (bathHP) bathHP->SetText(std::to_string(hp));
}

void BathCollectionDialog::UpdateItems() {
    CroupBathes();
    if (listViewBath) listViewBath->OnItemsChanged();
}

// Answers a request for a pointer target according to the current step: the close button alone, or
// the first list item together with the preview. Other steps send nothing.
void BathCollectionDialog::Tutorial() {
    switch (_dataService->GetTutorialCurrentStep()) {
    case TutorialStepType::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP: {
        auto* close = _closeButton.Get();
        _signalBus->Fire(Signals::TutorialPointerSignal{close ? &close->Owner() : nullptr, nullptr, false,
                                                        SetupsScript::WeaponType::NONE});
        return;
    }
    case TutorialStepType::FIRST_BATH_POINTER:
        _signalBus->Fire(
            Signals::TutorialPointerSignal{FirstElem, bathPreviewForTutor, true, SetupsScript::WeaponType::NONE});
        return;
    default: return;
    }
}

// True until the step is recorded as complete, so also before the tutorial has reached it, not
// just while it is the current one.
bool BathCollectionDialog::IsTutorialInProcessing() {
    return !_dataService->GetTutorialStepComplete(TutorialStepType::FIRST_BATH_POINTER);
}

void BathCollectionDialog::Hide() {
    // Returning here keeps the dialog open until the first-bath step is done. An empty collection
    // is let through, since with no bath to use the player could never finish the step or leave.
    if (IsTutorialInProcessing()) {
        if (!_dataService->GetBathCollection()->BathDatas.empty()) return;
        engine::Log::Info(
            "[Garage] the first-bath step cannot be done with an empty bath collection: the dialog closes");
    }
    _gameInfoService->ClearBaths();
    _signalBus->Fire<Signals::NewCardsSignal>();
    // Closing the dialog is the action this step waits for. The step is completed and the
    // collection button unlocked before the next target is requested, so receivers of that signal
    // see both changes.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP) {
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _dataService->SetExtensionUnlock(Extension::BATH_COLLECTION_BUTTON, true);
        _signalBus->Fire(Signals::TutorialSendTargetSignal{false});
    }
    _dataService->UpdateBathData();
    _dataService->UpdateBathCollection();
    // The base Hide comes last, after the work that goes through the services and the bus.
    Dialog::Hide();
}

} // namespace App::Dialogs::BathCollection
