/*
 * Pays an achievement reward: Claim maps the prize kind to a money, chest, booster or card
 * payment, and each helper writes to the player's stored data or counters. It keeps no record of
 * what was claimed, so each call pays anew.
 */
#include "progression/ClaimerTaskReward.h"

#include <memory>
#include <vector>

#include "core/CardInfo.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/container/SignalBus.h"
#include "foundation/BoosterGrant.h"
#include "foundation/ChestGrant.h"
#include "foundation/CounterUtility.h"
#include "ui/utils/CollectionUtils.h"

namespace App::Achievements {

using Boosters::BoosterType;
using Chests::ChestType;
using SetupsScript::WeaponType;

void ClaimerTaskReward::Claim(PrizeType prizeType, int64_t amount) {
    // Chests, boosters and cards are counted in int, so their amounts must fit one; money takes
    // the full 64-bit amount.
    const int count = static_cast<int>(amount);
    switch (prizeType) {
    case PrizeType::MONEY: ClaimMoney(amount); break;
    case PrizeType::SMALL_CHEST: ClaimChest(ChestType::MINI, count); break;
    case PrizeType::MEDIUM_CHEST: ClaimChest(ChestType::MEDIUM, count); break;
    case PrizeType::MEGA_CHEST: ClaimChest(ChestType::MEGA, count); break;
    case PrizeType::GIGA_CHEST: ClaimChest(ChestType::GIGA, count); break;
    case PrizeType::DOUBLE_DAMAGE_BOOSTER: ClaimBooster(BoosterType::DOUBLE_DAMAGE, count); break;
    case PrizeType::FREEZE_BOOSTER: ClaimBooster(BoosterType::FREEZE, count); break;
    case PrizeType::BLOCK_FASTENER_BOOSTER: ClaimBooster(BoosterType::BLOCK_FASTENER, count); break;
    case PrizeType::CARD: ClaimCards(count); break;
    case PrizeType::NONE: break;
    }
}

void ClaimerTaskReward::ClaimMoney(int64_t amount) {
    _counterUtility.AppendMoney(CodeBase::Infrastructure::CounterType::DEFAULT_MONEY, static_cast<float>(amount));
}

void ClaimerTaskReward::ClaimChest(ChestType chestType, int amount) {
    Chests::GrantChests(_dataService, chestType, amount);
    // Fired after the grant, so the slots are redrawn with the new chests in place.
    _signalBus.Fire<Signals::UpdateChestSlotsSignal>();
}

void ClaimerTaskReward::ClaimBooster(BoosterType boosterType, int amount) {
    Boosters::GrantBoosters(_dataService, boosterType, amount);
}

void ClaimerTaskReward::ClaimCards(int amount) {
    // Cards are drawn from every weapon kind but NONE, so a kind added to the enum joins the draw
    // without a change here.
    std::vector<WeaponType> kinds;
    for (auto kind : engine::EnumValues<WeaponType>())
        if (kind != WeaponType::NONE) kinds.push_back(kind);
    CodeBase::Infrastructure::IGameInfoService::Cards cards;
    auto collection = _dataService.GetCardCollectionData();
    for (int i = 0; i < amount; ++i) {
        auto card = std::make_shared<Cards::CardInfo>();
        card->WeaponType = Library::Utils::CollectionUtils::Random(kinds);
        card->Level = 1;
        // Needs the weapon kind set above, since the action type is read from that kind's
        // attribute.
        card->type =
            Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(card->WeaponType)->ActionType();
        // Both lists hold the same card object, so the card announced as new is the one in the
        // collection.
        collection->Collection.push_back(card);
        cards.push_back(card);
    }
    // The collection is updated before the new cards are announced, once for the whole batch.
    _dataService.UpdateCardCollectionData();
    _gameInfo.SetNewCardsInfo(_signalBus, cards);
}

} // namespace App::Achievements
