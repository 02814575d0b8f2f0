/*
 * Draws the enemy's cards for one round, reserves a mount for those that need one, and later
 * equips and uncovers them. ChooseCards must run first: it fills four lists in which one index
 * stands for one choice, and EquipCard walks them together. The pool and the discard pile belong
 * to the cards handler and are changed in place, while the lists of choices start empty with each
 * new tactic. Until the battle tutorial step is complete, no card leaves the pool.
 */
#include "battle/BotTacticController.h"

#include <algorithm>

#include "battle/BathFastenersHandler.h"
#include "battle/BattleViewController.h"
#include "battle/DeckSetup.h"
#include "battle/EnemyGenerator.h"
#include "battle/ICardsHandler.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/WeaponEquipingHandler.h"
#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/WeaponData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace App::Battle {

using SetupsScript::WeaponActionType;
using SetupsScript::WeaponData;
using SetupsScript::WeaponType;

namespace {
// The card's kind must carry a WeaponData attribute, since the result is dereferenced unchecked.
const WeaponData& DataOf(const ICardInfo& card) {
    return *Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(static_cast<WeaponType>(card.GetCardType()));
}
} // namespace

// Rounds count from 1 and the list from 0, so in round 3 _usingCardIndex is 2. It is read once,
// here, so a tactic serves a single round.
BotTacticController::BotTacticController(VorrelController& oppositeVorr, ICardsHandler& handler,
                                         const SetupsScript::WeaponSetup& weaponSetup,
                                         CodeBase::Infrastructure::IDataService& dataService,
                                         CodeBase::Infrastructure::IGameInfoService& gameInfoService)
    : _oppositeVorr(oppositeVorr), _handler(handler), _dataService(dataService), _gameInfoService(gameInfoService),
      _usingCardIndex(BattleViewController::roundIndex() - 1), _weaponSetup(weaponSetup) {}

void BotTacticController::ChooseCards() {
    const bool done = _dataService.GetTutorialStepComplete(Tutorial::TutorialStepType::BATTLE_TUTORIAL_END);
    const auto* deck = EnemyGenerator::Deck();
    int n = done && deck ? deck->GetCardsAmount(engine::Random::Range(0.0f, 1.0f)) : 1;
    // An amount above the pool's size becomes 1, not the pool's size: 4 cards wanted from a pool
    // of 3 gives 1. An empty pool also gives 1, and GenerateCard then refills it.
    if (n > static_cast<int>(_handler.GetChoosedCards().size())) n = 1;
    const bool open = _gameInfoService.IsEnemyCardsOpenByAds();
    int counted = 0;
    while (counted < n) {
        auto card = GenerateCard(done);
        if (!card) return; // nothing left to draw
        if (DataOf(*card).IsNeedFastener()) {
            bool placed = true;
            const bool skipped = SetWeaponWithFastener(card, open, placed);
            if (!placed) return; // the card slots are full
            // A skipped defence item stays in the pool but still uses up one of the n draws, as
            // does a card that found no free mount.
            if (!skipped && done) Discard(card);
            ++counted;
            continue;
        }
        if (CheckOneActionWeapon(card)) {
            // A repeated kind is drawn again without being counted, so this test is what ends the
            // loop when only repeats can come.
            if (OnlyChosenOneActionsLeft(done)) return;
            continue;
        }
        if (!Choose(nullptr, card, open)) return;
        if (done) Discard(card);
        ++counted;
    }
}

std::shared_ptr<ICardInfo> BotTacticController::GenerateCard(bool done) {
    auto& pool = _handler.GetChoosedCards();
    auto& discarded = _handler.GetDiscardedCards();
    if (pool.empty()) {
        // The discard pile is copied before it is cleared. If both lists were empty, the pool
        // stays empty and the caller gets null.
        pool.insert(pool.end(), discarded.begin(), discarded.end());
        discarded.clear();
    }
    if (pool.empty()) return nullptr;
    auto card = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    // The first tutorial battle plays its fixed list in order, one card a round (the last one once
    // the rounds outnumber the list).
    if (!done) card = pool[static_cast<size_t>(std::clamp(_usingCardIndex, 0, static_cast<int>(pool.size()) - 1))];
    return card;
}

bool BotTacticController::OnlyChosenOneActionsLeft(bool done) const {
    const auto& pool = _handler.GetChoosedCards();
    if (!done) return true; // the tutorial's draw is fixed: it would give the same card again
    // This mirrors GenerateCard: the discard pile counts only once the pool is empty. With one
    // chosen kind left in the pool, the answer is true even if other kinds lie discarded.
    const auto& source = pool.empty() ? _handler.GetDiscardedCards() : pool;
    return std::all_of(source.begin(), source.end(), [this](const std::shared_ptr<ICardInfo>& card) {
        return !DataOf(*card).IsNeedFastener() && CheckOneActionWeapon(card);
    });
}

bool BotTacticController::SetWeaponWithFastener(const std::shared_ptr<ICardInfo>& card, bool open, bool& placed) {
    auto* mount = GetFreeFastener(card);
    if (DataOf(*card).ActionType() == WeaponActionType::DEFENCE) {
        // With no free mount, placed stays true and the result is false, so the caller discards
        // the card and goes on with nothing played.
        if (!mount) return false;
        if (CheckAlreadyEquippedDefenceWeapons(card) || DefenceWeapons(card)) return true;
        placed = Choose(mount, card, open);
        return false;
    }
    if (!mount) return false;
    placed = Choose(mount, card, open);
    return false;
}

IFastener* BotTacticController::GetFreeFastener(const std::shared_ptr<ICardInfo>& card) const {
    auto* hub = _oppositeVorr.GetVorrelInfo().BathFastenersHandler.Get();
    if (!hub) return nullptr;
    const auto actionType = DataOf(*card).ActionType();
    // The first match in the hub's order wins. The BotWillUseThisFastener mark matters because
    // cards are mounted only later, in EquipCard: without it, two cards of one round could get the
    // same mount.
    for (auto* fastener : hub->GetFasteners())
        if (fastener->IsFreeFastener(WeaponType::NONE) && !fastener->BotWillUseThisFastener() &&
            fastener->GetActionType() == actionType)
            return fastener;
    return nullptr;
}

bool BotTacticController::CheckAlreadyEquippedDefenceWeapons(const std::shared_ptr<ICardInfo>& card) const {
    auto* hub = _oppositeVorr.GetVorrelInfo().BathFastenersHandler.Get();
    if (!hub) return false;
    for (auto* fastener : hub->GetFasteners()) {
        if (fastener->GetActionType() != WeaponActionType::DEFENCE) continue;
        // A mount may hold no card. Kinds are compared, not levels, so the same item at another
        // level counts as equipped.
        auto mounted = fastener->GetCard();
        if (mounted && mounted->GetCardType() == card->GetCardType()) return true;
    }
    return false;
}

// Compares the kind with every choice of this round, whatever its action type, which is why
// CheckOneActionWeapon can use it too.
bool BotTacticController::DefenceWeapons(const std::shared_ptr<ICardInfo>& card) const {
    return std::any_of(
        chosenInThatRound.begin(), chosenInThatRound.end(),
        [&](const std::shared_ptr<ICardInfo>& chosen) { return chosen->GetCardType() == card->GetCardType(); });
}

bool BotTacticController::CheckOneActionWeapon(const std::shared_ptr<ICardInfo>& card) const {
    return DefenceWeapons(card);
}

bool BotTacticController::Choose(IFastener* fastener, const std::shared_ptr<ICardInfo>& card, bool open) {
    IEnemyCard* slot = nullptr;
    // The slot is found before anything is recorded, so a failed call leaves the lists and the
    // mount's mark unchanged.
    for (auto* candidate : _handler.GetEnemyCards())
        if (!candidate->CardWillUse()) {
            slot = candidate;
            break;
        }
    if (!slot) return false;
    // A null mount is stored as well, to keep the index in step with the other three lists.
    _fasteners.push_back(fastener);
    if (fastener) fastener->BotWillUseThisFastener(true);
    chosenInThatRound.push_back(card);
    slot->Setup(card);
    _chosenSlots.push_back(slot);
    chosenInThatRoundCardObjects.push_back(slot->CardView());
    if (open) _handler.SetCardUsedGraphic(static_cast<WeaponType>(card->GetCardType()));
    return true;
}

// Finds the very card object, not its kind, and does nothing if it is not in the pool. The
// argument must not refer to an element of the pool, because erase would change it before the
// push; ChooseCards passes its own copy of the pointer.
void BotTacticController::Discard(const std::shared_ptr<ICardInfo>& card) {
    auto& pool = _handler.GetChoosedCards();
    auto found = std::find(pool.begin(), pool.end(), card);
    if (found == pool.end()) return;
    pool.erase(found);
    _handler.GetDiscardedCards().push_back(card);
}

void BotTacticController::EquipCard() {
    auto* equipping = _oppositeVorr.GetVorrelInfo().EquipingHandler.Get();
    const bool open = _gameInfoService.IsEnemyCardsOpenByAds();
    for (size_t i = 0; i < chosenInThatRound.size(); ++i) {
        const auto& card = chosenInThatRound[i];
        // One card that cannot be made (a weapon template missing) costs that card only, not the round.
        try {
            if (equipping)
                equipping->EquipWeapon(card, chosenInThatRoundCardObjects[i], _fasteners[i], card->GetLevel());
        } catch (const std::exception& error) {
            engine::Log::Error("The enemy's " + engine::EnumName(static_cast<WeaponType>(card->GetCardType())) +
                               " card could not be equipped: " + error.what());
        }
        // This is outside the try block, so the slot shows its card even when equipping failed or
        // there is no equipping handler.
        _chosenSlots[i]->ShowCard(card);
        // When the cards are open, Choose has already made this call.
        if (!open) _handler.SetCardUsedGraphic(static_cast<WeaponType>(card->GetCardType()));
    }
}

void BotTacticController::HideOpenedCards() {
    for (auto* slot : _handler.GetEnemyCards()) slot->Hide();
}

void BotTacticController::ShowChosenCards() {
    for (const auto& card : chosenInThatRound)
        _handler.SetCardUsedGraphic(static_cast<WeaponType>(card->GetCardType()));
}

} // namespace App::Battle
