/*
 * Generates a chest's cards and plays their reveal. Setup stores the cards before any animation,
 * so the routine CreateCards only displays a finished result, and closing early doesn't change
 * what was generated. The routine and the tween callbacks meet through the flags _timeOut,
 * _appeared and skip, while index counts the cards begun, so that SkipCardsAnimation can carry on
 * from there. Both the normal and the skipped reveal end in ShowButtonTake, which offers the take
 * button and turns the background into a plain close area. Construct and SetChestSetup have to run
 * before Setup.
 */
#include "progression/chests/TakeCardsDialog.h"

#include <algorithm>

#include "core/CounterType.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/container/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "garage/card/Card.h"
#include "garage/card/CardView.h"
#include "progression/chests/ChestAnimation.h"
#include "progression/chests/ChestsDialog.h"
#include "progression/chests/MovementPath.h"
#include "sdk/localization/LocalizationManager.h"

namespace App::Chests {
namespace {

using Tutorial::TutorialStepType;

constexpr float BUTTON_FADE_OUT = 0.2f;
constexpr float BUTTON_FADE_IN = 0.5f;

engine::CanvasGroup* GroupOf(const engine::Ref<engine::Button>& button) {
    return button ? button->Owner().GetComponent<engine::CanvasGroup>() : nullptr;
}

// Clicks are blocked at once, while the object stays active until the fade ends. The Ref covers a
// button destroyed during the fade; without a canvas group there is nothing to fade, so it is
// hidden immediately.
void FadeOutAndDeactivate(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    button->SetInteractable(false);
    engine::GameObject* object = &button->Owner();
    if (auto* group = GroupOf(button))
        engine::TweenAlpha(*group, 0, BUTTON_FADE_OUT)->OnComplete([ref = engine::Ref<engine::GameObject>(object)] {
            if (ref) ref->SetActive(false);
        });
    else object->SetActive(false);
}

// The bath test comes first because only a non-bath card's type may be read as a WeaponType.
bool NeedsFastener(const ICardInfo& card) {
    return !card.IsBathCard() && Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(
                                     static_cast<SetupsScript::WeaponType>(card.GetCardType()))
                                     ->IsNeedFastener();
}

} // namespace

void TakeCardsDialog::Construct(engine::DiContainer& container, Analytics::IAnalytics& analytics,
                                CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                CodeBase::Infrastructure::CounterUtility& utility) {
    _container = &container;
    _analytics = &analytics;
    _gameInfoService = &gameInfoService;
    _utility = &utility;
}

void TakeCardsDialog::Setup(ChestType type, bool isTutorial) {
    _type = type;
    _isTutorial = isTutorial;
    _cardsGenerator = std::make_unique<ChestCardsGenerator>(type, *_chestSetup, *_signalBus, *_gameInfoService,
                                                            *_dataService, *_analytics);
    if (parentForOpenChest) _chestAnimation = ChestAnimation::PlaceModel(*_chestSetup, type, *parentForOpenChest);
    if (const auto* characteristic = _chestSetup->GetChestCharacteristic(type)) {
        if (_nameChestText)
            _nameChestText->SetText(sdk::LocalizationManager::GetTranslation(characteristic->chestName));
        if (_trophyCountText)
            _trophyCountText->SetText(ChestsDialog::SetTrophiesCountText(characteristic->trophyCount));
    }
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    engine::TweenPunchScale(GetTransform(), {PUNCH, PUNCH, PUNCH}, PUNCH_TIME, 1, 0);
    if (_chestAnimation) _chestAnimation->OpenCap();
    if (take)
        take->OnClick().AddListener([this] {
            take->SetInteractable(false);
            Hide();
        });
    if (skipButton)
        skipButton->OnClick().AddListener([this] {
            skipButton->SetInteractable(false);
            // Drops the background's listener, so a tap there can't close the dialog while the
            // rest is being laid out; ShowButtonTake installs a new one. The flag itself takes
            // effect when CreateCards begins its next card.
            if (_hideDialogButtonArea) _hideDialogButtonArea->OnClick().RemoveAllListeners();
            skip = true;
            skipButton->OnClick().RemoveAllListeners();
        });

    // The cards must exist before the routine starts, because CreateCards takes its count once at
    // the beginning.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::OPEN_CHEST)
        _cardsGenerator->GenerateStarterCardsPack();
    else _cardsGenerator->GenerateCardSet();

    openedChest = StartRoutine(CreateCards());
    _signalBus->Fire(Achievements::ChestOpenedSignal{type});
    _analytics->SendEvent("chest_collect", {{"type", type}});
}

void TakeCardsDialog::Start() {
    Dialog::Start();
    // If the reveal is already laid out, the background has its closing listener and AreaClick
    // isn't needed.
    if (_hideDialogButtonArea && !_laidOut) _hideDialogButtonArea->OnClick().AddListener([this] { AreaClick(); });
}

int TakeCardsDialog::GeneratedCount() const {
    return static_cast<int>(_cardsGenerator->CetGeneratedWeaponsCards().size() +
                            _cardsGenerator->GetGeneratedBathCards().size());
}

// Extra cards share the last place: with four places, card 6 goes to place 3. With no places, or
// an unset one, the dialog's own position is used.
engine::Vector3 TakeCardsDialog::FinishPosition(int i) const {
    if (_finishPositions.empty()) return GetTransform().Position();
    const auto& place = _finishPositions[std::min<size_t>(static_cast<size_t>(i), _finishPositions.size() - 1)];
    return place ? place->GetTransform().Position() : GetTransform().Position();
}

::Card* TakeCardsDialog::CreateCard(int i, engine::GameObject& parent) {
    const auto& weapons = _cardsGenerator->CetGeneratedWeaponsCards();
    const auto& baths = _cardsGenerator->GetGeneratedBathCards();
    std::shared_ptr<ICardInfo> info;
    if (i < static_cast<int>(weapons.size())) {
        auto card = std::make_shared<Cards::CardInfo>();
        card->WeaponType = weapons[i]->WeaponType;
        card->Level = weapons[i]->Level;
        card->type = weapons[i]->type;
        info = card;
    } else {
        const size_t bath = static_cast<size_t>(i) - weapons.size();
        if (bath >= baths.size()) return nullptr;
        auto card = std::make_shared<DAO::BathInCollectionData>();
        card->VorrelBathType = baths[bath]->VorrelBathType;
        card->Level = baths[bath]->Level;
        info = card;
    }
    auto* card = _container->Instantiate<::Card>(info->IsBathCard() ? _bathCard : cardTemplate, &parent);
    card->Setup(info);
    card->Owner().SetActive(true);
    card->SetDrag(false);
    _cardObjects.emplace_back(card);
    return card;
}

// Flight and growth run side by side, with growth done after 0.5 s and flight after 0.8 s. Without
// a path the card grows where it is. The time-out hangs on the fade: 0.5 s of fade plus 0.5 s of
// pause sets _timeOut one second in. Without a canvas group it is set straight away, so the card
// doesn't wait for a tap.
engine::SequencePtr TakeCardsDialog::AppearAnim(::Card& card) {
    auto& transform = card.GetTransform();
    auto sequence = engine::MakeSequence();
    const engine::Vector3 end = _path ? _path->LastPoint().value_or(transform.Position()) : transform.Position();
    auto flight = engine::TweenPosition(transform, end, FLIGHT_TIME);
    flight->SetEase(engine::Ease::Linear);
    sequence->Append(flight).Join(engine::TweenScale(transform, FLIGHT_SCALE, GROW_TIME));
    sequence->SetTarget(card);
    if (card.canvasGroup)
        engine::TweenAlpha(*card.canvasGroup, 1, FADE_IN_TIME)->OnComplete([self = engine::Ref<TakeCardsDialog>(this)] {
            // The dialog may be gone after the fade or after the pause, so each callback checks
            // its Ref.
            if (!self) return;
            engine::MakeSequence()->AppendInterval(TIMEOUT_AFTER_FADE).AppendCallback([self] {
                if (self) self->SetTimeOut();
            });
        });
    else SetTimeOut();
    return sequence;
}

// Shrinks the card from flight size and moves it to its place. The optional settled callback runs
// when the move ends, which is how a skip continues with the remaining cards.
void TakeCardsDialog::FinishCardAnim(int i, ::Card& card, std::function<void()> settled) {
    if (card.cardView) card.cardView->ChangeStateOfParticles(false);
    auto& transform = card.GetTransform();
    engine::TweenScale(transform, SETTLE_SCALE, SETTLE_TIME);
    auto move = engine::TweenPosition(transform, FinishPosition(i), SETTLE_TIME);
    if (settled) move->OnComplete(std::move(settled));
    if (card.canvasGroup) engine::TweenAlpha(*card.canvasGroup, 1, SETTLE_FADE);
}

engine::Routine TakeCardsDialog::CreateCards() {
    const int count = GeneratedCount();
    engine::GameObject& start = _startCardPoint ? *_startCardPoint : Owner();
    for (int i = 0; i < count; ++i) {
        // Reset per card, or the previous card's time-out would end this wait at once. A late
        // time-out can't leak in: a tap counts from 0.8 s and the flip takes 0.7 s, so the next
        // card starts at 1.5 s at the earliest, after the time-out at 1 s.
        _timeOut = false;
        // Counted before the card is made, so index already points past card i when a skip resumes
        // from it.
        ++index;
        ::Card* card = CreateCard(i, start);
        if (!card) continue;
        card->GetTransform().SetLocalScale({START_SCALE, START_SCALE, START_SCALE});
        if (card->cardView) card->cardView->EnableIconBack(true);
        // Skip is noticed here, between cards; a card already in flight still finishes its own
        // turn. This card settles without a flight, and the rest follow from SkipCardsAnimation
        // once it is in place. The take button appears without waiting for them.
        if (skip) {
            if (card->cardView) card->cardView->EnableIconBack(false);
            FinishCardAnim(i, *card, [self = engine::Ref<TakeCardsDialog>(this)] {
                if (self) self->SkipCardsAnimation();
            });
            card->Rotate();
            ShowButtonTake();
            co_return;
        }
        _appeared = false;
        AppearAnim(*card)->OnComplete([self = engine::Ref<TakeCardsDialog>(this)] {
            if (self) self->_appeared = true;
        });
        // A tap counts only after the flight has ended, so an early tap doesn't cut it short; the
        // time-out alone is enough to go on.
        co_await engine::WaitUntil(
            [this] { return _timeOut || (_appeared && engine::Input::Get().PointerPressedThisFrame()); });
        if (card->cardView) card->cardView->EnableIconBack(false);
        if (card->cardView) card->cardView->ChangeStateOfParticles(false);
        card->Rotate();
        co_await engine::WaitForSeconds(FLIP_WAIT);
        FinishCardAnim(i, *card);
    }
    // Also reached when no cards were generated, so the dialog can still be closed.
    ShowButtonTake();
}

// Places the remaining cards directly, without flight or settling tweens. If the skip was noticed
// on card 2, index is 3 and the layout starts with card 3.
void TakeCardsDialog::SkipCardsAnimation() {
    _timeOut = true;
    StopRoutine(openedChest);
    const int count = GeneratedCount();
    engine::GameObject& parent = _startCardPoint ? *_startCardPoint : Owner();
    for (int k = index; k < count; ++k) {
        ::Card* card = CreateCard(k, parent);
        if (!card) break;
        // Bath cards and weapons that need a fastener are laid out at 0.8, other weapons at full
        // size.
        const float scale = card->GetCardInfo()->IsBathCard() || NeedsFastener(*card->GetCardInfo()) ? SETTLE_SCALE : 1;
        card->GetTransform().SetPosition(FinishPosition(k));
        card->GetTransform().SetLocalScale({scale, scale, scale});
        if (card->cardView) card->cardView->EnableIconBack(false);
    }
    index = std::max(index, count);
    ShowButtonTake();
}

void TakeCardsDialog::ShowButtonTake() {
    // A skip gets here twice, from CreateCards and from SkipCardsAnimation; only the first call
    // fades the buttons and rewires the background.
    if (_laidOut) return;
    _laidOut = true;
    FadeOutAndDeactivate(skipButton);
    if (take) {
        take->Owner().SetActive(true);
        if (auto* group = GroupOf(take)) engine::TweenAlpha(*group, 1, BUTTON_FADE_IN);
    }
    ResubscribeCloseArea();
}

void TakeCardsDialog::ResubscribeCloseArea() {
    if (!_hideDialogButtonArea) return;
    _hideDialogButtonArea->OnClick().RemoveAllListeners();
    _hideDialogButtonArea->OnClick().AddListener([this] { Hide(); });
}

// Closes the dialog in the middle of the reveal. The skip button is disconnected first, so it
// can't start a layout while the dialog is closing. Once laid out, the background closes through
// the listener from ResubscribeCloseArea instead.
void TakeCardsDialog::AreaClick() {
    if (_laidOut) return;
    if (skipButton) skipButton->OnClick().RemoveAllListeners();
    FadeOutAndDeactivate(skipButton);
    Hide();
}

void TakeCardsDialog::Hide() {
    // Several paths can call this, so the check keeps a hidden dialog from sending the tutorial
    // events and signals again.
    if (!Visible()) return;
    // Read once before any signal is fired, so a step changed by a listener can't make the MERGE
    // branch run as well.
    const TutorialStepType step = _dataService->GetTutorialCurrentStep();
    if (step == TutorialStepType::OPEN_CHEST) {
        for (const char* event : {"tutor_chest_open_complete", "tutor_chest_complete", "tutor_weapon_start"})
            _analytics->SendEvent(event);
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire(Signals::TutorialSendTargetSignal{false});
        _utility->ClearExactMoney(CodeBase::Infrastructure::CounterType::POINTS);
    } else if (step == TutorialStepType::MERGE) {
        _signalBus->Fire<Signals::ShowTutorialSignal>();
    }
    _signalBus->Fire<Signals::MergeAvailableSignal>();
    // Stops the reveal, so no further cards are created under a closing dialog.
    StopRoutine(openedChest);
    Dialog::Hide();
}

} // namespace App::Chests
