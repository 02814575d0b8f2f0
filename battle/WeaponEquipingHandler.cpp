/*
 * Plays one card for a fighter and settles its cost. EquipWeapon sorts the card by its catalogue
 * row: a mount item is handed to its target mount, while a heal item or bomb is instantiated here,
 * set up, reported to the controller and added to the bath hub. Stats and hub are both reached
 * through the VorrelController on the same object. The bomb fields link the calls of one phase: a
 * bomb fills them, the next UseOneActionWeapon reads them to bring the earlier card back, and
 * ClearBombSlot empties them.
 */
#include "battle/WeaponEquipingHandler.h"

#include "battle/BathFastenersHandler.h"
#include "battle/BattleViewController.h"
#include "battle/IEquipment.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/VorrelStatsHandler.h"
#include "core/ICardInfo.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"

namespace App::Battle {

using SetupsScript::WeaponActionType;
using SetupsScript::WeaponData;
using SetupsScript::WeaponType;

namespace {
// Applied as a local scale, so under a parent scaled by 2 the item measures 1.6 in the world.
constexpr float HEAL_ITEM_SCALE = 0.8f;
}

// Has to run before the first card is played: until then the side counts as the enemy and signals
// are skipped without an error. Only the bus's address is kept, so the bus must outlive this
// component.
void WeaponEquipingHandler::SetupWeaponEquipping(bool isPlayer, engine::SignalBus& signalBus) {
    _isPlayer = isPlayer;
    _signalBus = &signalBus;
}

void WeaponEquipingHandler::Start() { Controller(); }

// Looked up on first use and then cached, so callers need not wait for Start. A failed lookup is
// not remembered; the next call tries again.
VorrelController* WeaponEquipingHandler::Controller() const {
    if (!_controller) _controller = GetComponent<VorrelController>();
    return _controller;
}

// Fetched anew on each call rather than cached, so stats created after this component are picked
// up.
VorrelStatsHandler* WeaponEquipingHandler::Stats() const {
    auto* controller = Controller();
    return controller ? controller->GetVorrelInfo().Stats() : nullptr;
}

int WeaponEquipingHandler::CurrentMana() const {
    auto* stats = Stats();
    return stats ? stats->CurrentManaPoint() : 0;
}

BathFastenersHandler* WeaponEquipingHandler::GetBathFastenerHandler() const {
    auto* controller = Controller();
    return controller ? controller->GetVorrelInfo().BathFastenersHandler.Get() : nullptr;
}

engine::GameObject* WeaponEquipingHandler::MakeItem(const SetupsScript::WeaponView& view,
                                                    engine::GameObject* parent) const {
    return engine::Scopes::OfScene(*Owner().GetScene()).Instantiate(view.WeaponObject, parent);
}

// Destroys the item before throwing, so a bad template leaves no orphan in the scene.
IEquipment& WeaponEquipingHandler::RequireEquipment(engine::GameObject& made, const SetupsScript::WeaponView& view) {
    if (auto* item = made.GetComponent<IEquipment>()) return *item;
    engine::GameObject::Destroy(&made);
    throw std::logic_error("the weapon template '" + view.WeaponObject + "' carries no equipment");
}

void WeaponEquipingHandler::EquipWeapon(std::shared_ptr<ICardInfo> cardInfo, ::Card* cardObject, IFastener* target,
                                        int level) {
    auto* hub = GetBathFastenerHandler();
    auto* stats = Stats();
    if (!hub || !hub->Setup() || !stats)
        throw std::logic_error("the fighter '" + Owner().Name() +
                               "' has no bath, weapon settings or stats to equip with");
    // Kind, settings view and row are read up front because the mount branch moves cardInfo away;
    // it must not be used after that.
    const auto kind = static_cast<WeaponType>(cardInfo->GetCardType());
    const auto& view = hub->Setup()->Require(kind);
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(kind);

    // The item is made first, so that a card whose weapon cannot be made costs neither mana nor armour.
    if (row->IsNeedFastener()) {
        if (!target) throw std::logic_error("a " + engine::EnumName(kind) + " card needs a mount to be equipped on");
        target->SetupWeapon(std::move(cardInfo), _isPlayer, BattleViewController::roundIndex(), cardObject, false);
    } else if (row->ActionType() == WeaponActionType::ONE_ACTION_HEAL) {
        UseHealWeapon(view, level, cardObject);
    } else {
        UseOneActionWeapon(view, level, cardObject);
    }
    if (row->IsArmor()) {
        const auto armor =
            static_cast<float>(SetupsScript::CardCharactaristicsUtils().GetArmorValueByLevel(level, kind));
        // The signal carries this card's armour alone, while the line below adds to what is left:
        // with 10 remaining, a 25-point card announces 25. The current figure is read after
        // firing, so a change made by an immediate listener is part of the sum.
        if (_signalBus) _signalBus->Fire(Signals::SwitchArmorSignal{_isPlayer, true, armor});
        stats->CurrentArmorProperty(stats->CurrentArmorProperty() + armor);
    }
    // Only mount items are charged here, since the two bath branches charge for themselves and
    // would otherwise pay twice. It comes last because the player's mana reaching 0 can ask for
    // the fight, and the weapon should be in place by then.
    if (row->IsNeedFastener()) stats->CurrentManaPoint(stats->CurrentManaPoint() - view.Mana);
}

void WeaponEquipingHandler::AddEquipments(IEquipment& equipment, const SetupsScript::WeaponView& view, int level) {
    // The item is configured before the controller hears of it, so WeaponEquipped receives an item
    // that already has its view and level.
    equipment.Setup(view, level, nullptr);
    if (auto* controller = Controller()) controller->WeaponEquipped(&equipment, true, level);
}

void WeaponEquipingHandler::UseOneActionWeapon(const SetupsScript::WeaponView& view, int level, ::Card* cardObject) {
    auto* hub = GetBathFastenerHandler();
    auto* body = hub->BathRigidbody();
    // Without a rigidbody the bomb hangs under the hub's own object. A template without equipment
    // throws here, before the hub, the slot or the mana is touched.
    auto& item = RequireEquipment(*MakeItem(view, body ? body->GetGameObject() : &hub->Owner()), view);
    item.SetupCollisionBomb(_isPlayer);
    AddEquipments(item, view, level);
    hub->AddOneActionEquipment(item, cardObject);
    // Must precede the assignments below: they overwrite the remembered card, and the earlier
    // bomb's widget could then no longer be shown again.
    if (_currentBombView) SwapBombWeapon();
    if (view.Type == WeaponType::BOMB_ILLNESS || view.Type == WeaponType::MINA_BOMB) {
        _currentBombCard = cardObject;
        _currentBombView = &view;
        _isBombEquipped = true;
    }
    // Charged after the slot is filled, because reaching 0 can start the fight, which frees the
    // slot. With 5 mana and a cost of 2, 3 remain; with 1, the setter turns -1 into 0.
    if (auto* stats = Stats()) stats->CurrentManaPoint(stats->CurrentManaPoint() - view.Mana);
}

void WeaponEquipingHandler::UseHealWeapon(const SetupsScript::WeaponView& view, int level, ::Card* cardObject) {
    auto* hub = GetBathFastenerHandler();
    auto* parent = hub->GetFastenerByType(view.Type);
    auto* made = MakeItem(view, parent ? &parent->Owner() : nullptr);
    made->SetLayer(engine::LayerMask::NameToLayer(_isPlayer ? "Player" : "Enemy"));
    made->GetTransform().SetLocalScale({HEAL_ITEM_SCALE, HEAL_ITEM_SCALE, HEAL_ITEM_SCALE});
    auto& item = RequireEquipment(*made, view);
    item.SetupCollision(_isPlayer);
    AddEquipments(item, view, level);
    hub->AddOneActionEquipment(item, cardObject);
    if (auto* stats = Stats()) stats->CurrentManaPoint(stats->CurrentManaPoint() - view.Mana);
    // Fired before the widget is destroyed, so listeners compare against a card that still exists.
    if (_signalBus) _signalBus->Fire(Signals::RemoveCardFromListSignal{cardObject});
    // The heal card has left the player's hand for good (the enemy's card slots keep their widgets).
    if (_isPlayer && cardObject) engine::GameObject::Destroy(cardObject->GetGameObject());
}

void WeaponEquipingHandler::SwapBombWeapon() {
    // The reference yields null once the widget is destroyed, and then there is nothing to show.
    // The slot fields stay as they are; the caller replaces them.
    if (auto* card = _currentBombCard.Get()) {
        card->Owner().SetActive(true);
        if (auto* state = card->CardStateHandlerProperty()) state->SetCardUsed(false);
    }
}

// The three fields are reset together: the view decides whether a later item swaps a card back,
// while the flag answers IsBombEquipped.
void WeaponEquipingHandler::ClearBombSlot() {
    _isBombEquipped = false;
    _currentBombCard.Reset();
    _currentBombView = nullptr;
}

// Without a hub or a matching transform the result is a default vector, which callers cannot tell
// from a real position with the same coordinates.
engine::Vector3 WeaponEquipingHandler::GetFastenerByWeaponActionType(WeaponActionType actionType) const {
    auto* hub = GetBathFastenerHandler();
    auto* transform = hub ? hub->GetFastenerTransformByWeaponActionType(actionType) : nullptr;
    return transform ? transform->Position() : engine::Vector3{};
}

} // namespace App::Battle
