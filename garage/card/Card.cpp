/*
 * Runs a card widget: Setup stores the card, picks a bath or weapon helper to draw it and fades
 * the widget in, while other methods pass on drag settings, refresh the new-card mark or animate
 * the face. Construct must come before Setup, because the bath helper fetches its settings through
 * GetBathSetup, which throws when nothing was injected. The drag set-up methods hand over the card
 * last given to Setup.
 */
#include "garage/card/Card.h"

#include <algorithm>
#include <stdexcept>

#include "core/ICardInfo.h"
#include "core/IGameInfoService.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "garage/card/BathCardHandler.h"
#include "garage/card/CardStateHandler.h"
#include "garage/card/CardView.h"
#include "garage/card/WeaponCardHandler.h"
#include "garage/drag/AbstractDrag.h"

// Defined here, where the helper types held by unique_ptr are complete; the header only declares
// them.
Card::Card() = default;
Card::~Card() = default;

void Card::Construct(const App::SetupsScript::BathSetup& bathSetup, const App::SetupsScript::WeaponSetup& weaponSetup,
                     CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _bathSetup = &bathSetup;
    _weaponSetup = &weaponSetup;
    _gameInfoService = &gameInfoService;
}

const App::SetupsScript::BathSetup& Card::GetBathSetup() const {
    if (!_bathSetup) throw std::logic_error("card '" + Owner().Path() + "' was not injected: no BathSetup");
    return *_bathSetup;
}

const App::SetupsScript::WeaponSetup& Card::GetWeaponSetup() const {
    if (!_weaponSetup) throw std::logic_error("card '" + Owner().Path() + "' was not injected: no WeaponSetup");
    return *_weaponSetup;
}

Card& Card::Setup(CardPtr cardInfo) {
    // Checked before anything changes, so a null card leaves the widget showing the previous one.
    if (!cardInfo) throw std::invalid_argument("card '" + Owner().Path() + "' set up without a card");
    // Stored before the helpers run, because BathCardHandler::Setup reads it back through
    // GetCardInfo.
    _card = std::move(cardInfo);
    _view = nullptr;
    _cardStateHandler = std::make_unique<CardStateHandler>(*this);
    // A reused widget may switch between bath and weapon, so both helpers go and just the matching
    // one is rebuilt.
    _bathCardHandler.reset();
    _weaponCardHandler.reset();
    if (_card->IsBathCard()) {
        _bathCardHandler = std::make_unique<BathCardHandler>(*this);
        _bathCardHandler->Setup();
    } else {
        _weaponCardHandler = std::make_unique<WeaponCardHandler>(*this);
        _weaponCardHandler->Setup();
    }
    Owner().SetActive(true);
    cardView->frontSide->SetActive(true);
    cardView->EnableIconBack(false);
    engine::TweenAlpha(*canvasGroup, 1, FADE_IN);
    return *this;
}

// Passing true blocks the drag, despite the method's name.
void Card::Interactable(bool block) {
    if (drag) drag->BlockedDrag(block);
}

void Card::ChangeDragState(bool active) {
    if (drag) drag->SetEnabled(active);
}

// `activate` counts only without a target; given one, it has no effect.
void Card::SetDrag(bool activate, engine::Transform* target, Action onDragCompleteSuccessfully) {
    if (!target) ChangeDragState(activate);
    else if (drag) drag->Setup(_card, target, std::move(onDragCompleteSuccessfully));
    cardView->EnableIconBack(false);
}

void Card::SetMergeDrag(App::Dialogs::Merge::MergePlace* left, App::Dialogs::Merge::MergePlace* right) {
    if (!drag) return;
    drag->Setup(_card, left, right);
    drag->SetupSetups(_bathSetup, _weaponSetup);
    cardView->frontSide->SetActive(true);
    cardView->EnableIconBack(false);
}

void Card::ActivateNewCardIcon() {
    if (!cardView->newCardIcon || !_card || !_gameInfoService) return;
    const int id = _card->GetId();
    bool isNew = false;
    if (_card->IsBathCard()) {
        const auto& baths = _gameInfoService->GetNewBathsCardInfo();
        isNew = std::any_of(baths.begin(), baths.end(), [id](const auto& bath) { return bath && bath->GetId() == id; });
    } else {
        const auto& cards = _gameInfoService->GetNewCardsInfo();
        isNew = std::any_of(cards.begin(), cards.end(), [id](const auto& card) {
            return card && card->GetId() == id && !card->IsInUseForBattle();
        });
    }
    // Recomputed on each call that gets this far, so the mark goes out once the ID has left the
    // list.
    cardView->ActivateNewCardIcon(isNew);
}

void Card::OnDisable() { cardView->ActivateNewCardIcon(false); }

engine::TweenPtr Card::TurnFace(float degrees, float duration) {
    auto turn = engine::TweenValue<float>([this] { return _faceTurn; }, [this](float value) { _faceTurn = value; },
                                          degrees, duration);
    turn->SetTarget(*this);
    return turn;
}

void Card::Show(float delay) {
    auto& face = cardView->GetTransform();
    // `delay` sets how far aside the face starts, not a wait. At x = 0 a delay of 0.5 starts it 6
    // units to the left and 5 down; from x = 2 upwards it starts to the right instead.
    const float side = face.Position().x < 2 ? 1.0f : -1.0f;
    cardView->Owner().SetActive(true);
    face.SetPosition(face.Position() + engine::Vector3{delay * -12 * side, -5, 0});
    _faceTurn = -90;
    auto move = engine::TweenLocalPosition(face, {0, 0, 0}, SHOW_DURATION);
    move->SetEase(engine::Ease::OutSine);
    auto sequence = engine::MakeSequence();
    sequence->Append(move);
    // Overlaps the slide: the turn runs from 0.15 s to 0.5 s, while the slide ends at 0.35 s.
    sequence->Insert(SHOW_TURN_DELAY, TurnFace(180, SHOW_DURATION));
    sequence->SetTarget(*this);
}

void Card::Rotate() {
    auto sequence = engine::MakeSequence();
    auto toEdge = TurnFace(-90, FLIP_HALF);
    // The faces are swapped while the card is edge-on, so the change isn't seen.
    toEdge->OnComplete([this] { cardView->ChangeCardState(true); });
    sequence->Append(toEdge);
    sequence->Insert(FLIP_HALF, TurnFace(-180, FLIP_HALF));
    sequence->SetTarget(*this);
    auto& face = cardView->GetTransform();
    // Runs beside the sequence for 0.7 s, outlasting the 0.2 s flip.
    engine::TweenPunchScale(face, face.LocalScale() * 1.3f, 0.7f, 10, 0);
}
