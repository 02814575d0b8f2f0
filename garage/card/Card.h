#pragma once
#include <functional>
#include <memory>

#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/tween/Tween.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"

class CardView;
class CardCharacteristicViewHandler;
class BathCardHandler;
class WeaponCardHandler;
class CardStateHandler;
class ICardInfo;
namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine
namespace App::Dialogs::Merge {
class AbstractDrag;
class MergePlace;
} // namespace App::Dialogs::Merge

// The widget that shows a card anywhere in the game: a weapon face or a bath face with its picture,
// frame, mount picture and numbers, the new-card mark, the glow, the mana colouring, and the
// animations of the hands and the chests (slide in, flip). It carries at most one draggable
// component, whose kind depends on the screen.
//
// The faces turn about the vertical axis (edge-on at -90 degrees); the engine's transforms rotate
// about z only, so the turn is kept as the face's `FaceTurn` value beside its transform.
class Card : public engine::Component, public engine::Injectable<Card> {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;
    using Action = std::function<void()>;

    // Editor fields; `drag` may be absent.
    CardView* cardView = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    App::Dialogs::Merge::AbstractDrag* drag = nullptr;
    CardCharacteristicViewHandler* handler = nullptr;

    Card();
    ~Card() override;

    void Construct(const App::SetupsScript::BathSetup& bathSetup, const App::SetupsScript::WeaponSetup& weaponSetup,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    // Shows the card (replacing the helpers) and fades the card in over 0.3 s. Returns the card.
    Card& Setup(CardPtr cardInfo);
    const CardPtr& GetCardInfo() const { return _card; }

    // The drag's blocked flag, when there is a drag.
    void Interactable(bool block);
    void ChangeDragState(bool active);
    // Without a target: enables or disables the drag. With one: the drag's drop set-up, which
    // decides the drag's enabled state itself.
    void SetDrag(bool activate, engine::Transform* target = nullptr, Action onDragCompleteSuccessfully = {});
    void SetMergeDrag(App::Dialogs::Merge::MergePlace* left, App::Dialogs::Merge::MergePlace* right);
    // The new-card mark, when the running game's lists of new cards hold this card's ID (weapon cards
    // only as collection cards).
    void ActivateNewCardIcon();

    // The slide-in of a hand card from below, `delay` seconds of travel to the side.
    void Show(float delay);
    // The flip face up.
    void Rotate();

    BathCardHandler* BathCardHandlerProperty() const { return _bathCardHandler.get(); }
    WeaponCardHandler* WeaponCardHandlerProperty() const { return _weaponCardHandler.get(); }
    CardStateHandler* CardStateHandlerProperty() const { return _cardStateHandler.get(); }

    // The weapon's settings row (weapon cards, once set up).
    const App::SetupsScript::WeaponView* View() const { return _view; }
    const App::SetupsScript::BathSetup& GetBathSetup() const;
    const App::SetupsScript::WeaponSetup& GetWeaponSetup() const;

    // The face's turn about the vertical axis, in degrees.
    float FaceTurn() const { return _faceTurn; }
    void SetFaceTurn(float degrees) { _faceTurn = degrees; }

    static constexpr float FADE_IN = 0.3f;
    static constexpr float SHOW_DURATION = 0.35f;
    static constexpr float SHOW_TURN_DELAY = 0.15f;
    static constexpr float FLIP_HALF = 0.1f;

protected:
    void OnDisable() override;

private:
    friend class WeaponCardHandler;

    engine::TweenPtr TurnFace(float degrees, float duration);

    const App::SetupsScript::BathSetup* _bathSetup = nullptr;
    const App::SetupsScript::WeaponSetup* _weaponSetup = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CardPtr _card;
    const App::SetupsScript::WeaponView* _view = nullptr;
    std::unique_ptr<BathCardHandler> _bathCardHandler;
    std::unique_ptr<WeaponCardHandler> _weaponCardHandler;
    std::unique_ptr<CardStateHandler> _cardStateHandler;
    float _faceTurn = 0;
};
