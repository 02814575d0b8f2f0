/*
 * Fills the battle pass prize structures from JSON, from the container down to the single prize
 * records. The JSON library finds these from_json overloads by argument type, so they have to stay
 * in the namespace of the types they fill. A prize names its kind and carries its details in a
 * record for that kind, and the two are checked against each other while reading.
 */
#include "progression/BattlePassPrizeContainer.h"

#include "engine/assets/JsonFields.h"

namespace App::Dialogs::BattlePass {

namespace {
// The member that holds the record of the prize's kind, or null for NONE.
const char* RecordOf(BattlePassPrizeType type) {
    // Both money kinds share one record, whose counterType is read along with the amount. A new
    // prize kind needs a case here, or its missing record goes unnoticed.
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

void from_json(const nlohmann::json& json, MoneyPrizeItem& item) {
    engine::ReadField(json, "counterType", item.counterType);
    engine::ReadField(json, "amount", item.amount);
}

void from_json(const nlohmann::json& json, ChestPrizeItem& item) {
    engine::ReadField(json, "chestType", item.chestType);
    engine::ReadField(json, "amount", item.amount);
}

void from_json(const nlohmann::json& json, BathCardsPrizeItem& item) {
    engine::ReadField(json, "bathTypes", item.bathTypes);
    engine::ReadField(json, "amount", item.amount);
}

void from_json(const nlohmann::json& json, WeaponsCardsPrizeItem& item) {
    engine::ReadField(json, "weaponTypes", item.weaponTypes);
    engine::ReadField(json, "amount", item.amount);
}

void from_json(const nlohmann::json& json, BoosterPrizeItem& item) {
    engine::ReadField(json, "boosterType", item.boosterType);
    engine::ReadField(json, "amount", item.amount);
}

void from_json(const nlohmann::json& json, PrizeItem& item) {
    engine::ReadField(json, "prizeType", item.prizeType);
    engine::ReadOptionalField(json, "prizeIcon", item.prizeIcon);
    // prizeType has to be read before this check, which makes one of the optional records below
    // mandatory. A BOOSTER prize without "boosterPrizeItem" throws a DataError naming that key,
    // while a NONE prize needs no record.
    if (const char* record = RecordOf(item.prizeType); record && !json.contains(record))
        throw engine::DataError("", record, "missing for a prize of kind " + engine::EnumName(item.prizeType));
    // Records are read whatever the prize's kind, so one that belongs to another kind is filled
    // too if present; prizeType tells which one applies.
    engine::ReadOptionalField(json, "moneyPrizeItem", item.moneyPrizeItem);
    engine::ReadOptionalField(json, "chestPrizeItem", item.chestPrizeItem);
    engine::ReadOptionalField(json, "bathCardsPrizeItem", item.bathCardsPrizeItem);
    engine::ReadOptionalField(json, "weaponsCardsPrizeItem", item.weaponsCardsPrizeItem);
    engine::ReadOptionalField(json, "boosterPrizeItem", item.boosterPrizeItem);
}

void from_json(const nlohmann::json& json, PrizeItems& items) {
    engine::ReadField(json, "isBoss", items.isBoss);
    // Optional even when isBoss is true: the two fields are not checked against each other.
    engine::ReadOptionalField(json, "bossBathType", items.bossBathType);
    engine::ReadField(json, "needDefaultPrize", items.needDefaultPrize);
    engine::ReadField(json, "needBattles", items.needBattles);
    engine::ReadField(json, "defaultPrize", items.defaultPrize);
    engine::ReadField(json, "vipPrize", items.vipPrize);
}

void from_json(const nlohmann::json& json, BattlePassPrizeContainer& container) {
    engine::ReadField(json, "prizeItems", container.prizeItems);
}

} // namespace App::Dialogs::BattlePass
