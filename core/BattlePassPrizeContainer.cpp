/*
 * Links each prize kind to the one record that describes it, once by JSON member name for checking
 * and once by field for reading the amount. Both switches must agree, so a new kind needs a case
 * in each.
 */
#include "core/BattlePassPrizeContainer.h"

#include "engine/assets/JsonFields.h"

namespace App::Dialogs::BattlePass {

namespace {
// The member that holds the record of the prize's kind, or null for NONE.
const char* RecordOf(BattlePassPrizeType type) {
    // Both money kinds share one record, so PREM_MONEY and DEFAULT_MONEY each require
    // "moneyPrizeItem".
    switch (type) {
    case BattlePassPrizeType::СHEST: return "chestPrizeItem";
    case BattlePassPrizeType::PREM_MONEY:
    case BattlePassPrizeType::DEFAULT_MONEY: return "moneyPrizeItem";
    case BattlePassPrizeType::BATH_CARDS: return "bathCardsPrizeItem";
    case BattlePassPrizeType::WEAPON_CARDS: return "weaponsCardsPrizeItem";
    case BattlePassPrizeType::BOOSTER: return "boosterPrizeItem";
    case BattlePassPrizeType::NONE: break;
    }
    return nullptr;
}
} // namespace

// The records are optional fields, so the raw JSON is searched here; otherwise a BOOSTER prize
// lacking "boosterPrizeItem" would keep its default amount of 0. A NONE prize needs no record and
// passes.
void PrizeItem::Validate(const nlohmann::json& json) const {
    if (const char* record = RecordOf(prizeType); record && !json.contains(record))
        throw engine::DataError("", record, "missing for a prize of kind " + engine::EnumName(prizeType));
}

int32_t PrizeItem::GetAmount() const {
    switch (prizeType) {
    case BattlePassPrizeType::СHEST: return chestPrizeItem.amount;
    case BattlePassPrizeType::PREM_MONEY:
    case BattlePassPrizeType::DEFAULT_MONEY: return moneyPrizeItem.amount;
    case BattlePassPrizeType::BATH_CARDS: return bathCardsPrizeItem.amount;
    case BattlePassPrizeType::WEAPON_CARDS: return weaponsCardsPrizeItem.amount;
    case BattlePassPrizeType::BOOSTER: return boosterPrizeItem.amount;
    case BattlePassPrizeType::NONE: break;
    }
    return 0;
}

} // namespace App::Dialogs::BattlePass
