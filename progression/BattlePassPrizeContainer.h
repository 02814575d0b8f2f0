#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/WeaponType.h"
#include "core/CounterType.h"
#include "core/BathType.h"
#include "core/BoosterType.h"
#include "core/ChestTypes.h"

namespace App::Dialogs::BattlePass {

// The kinds of battle-pass prize. The first letter of СHEST is the Cyrillic Es (U+0421): the prize
// title shows the name as it is.
VORREL_ENUM(BattlePassPrizeType, int32_t,
    NONE = 0, СHEST = 1, PREM_MONEY = 2, DEFAULT_MONEY = 3, BATH_CARDS = 4, WEAPON_CARDS = 5, BOOSTER = 6)

struct MoneyPrizeItem {
    CodeBase::Infrastructure::CounterType counterType = CodeBase::Infrastructure::CounterType::NONE;
    int32_t amount = 0;
};

struct ChestPrizeItem {
    Chests::ChestType chestType = Chests::ChestType::NONE;
    int32_t amount = 0;
};

// Level-1 bath cards, each of a kind drawn from the list.
struct BathCardsPrizeItem {
    std::vector<SetupsScript::BathType> bathTypes;
    int32_t amount = 0;
};

// Level-1 weapon cards, each of a kind drawn from the list.
struct WeaponsCardsPrizeItem {
    std::vector<SetupsScript::WeaponType> weaponTypes;
    int32_t amount = 0;
};

struct BoosterPrizeItem {
    Boosters::BoosterType boosterType = Boosters::BoosterType::NONE;
    int32_t amount = 0;
};

// One prize; only the record of its kind is used. Reading it rejects a prize without the record of
// its kind (money kinds use moneyPrizeItem).
struct PrizeItem {
    BattlePassPrizeType prizeType = BattlePassPrizeType::NONE;
    std::string prizeIcon;
    MoneyPrizeItem moneyPrizeItem;
    ChestPrizeItem chestPrizeItem;
    BathCardsPrizeItem bathCardsPrizeItem;
    WeaponsCardsPrizeItem weaponsCardsPrizeItem;
    BoosterPrizeItem boosterPrizeItem;
};

// One step of the track: the won battles that complete it and its free and premium prizes; a boss
// step rewards the fight against its boss instead.
struct PrizeItems {
    bool isBoss = false;
    SetupsScript::BathType bossBathType = SetupsScript::BathType::NONE;
    bool needDefaultPrize = false;
    int32_t needBattles = 0;
    PrizeItem defaultPrize;
    PrizeItem vipPrize;
};

// The battle pass's track, one entry per step in order.
struct BattlePassPrizeContainer {
    std::vector<PrizeItems> prizeItems;

    int Count() const { return static_cast<int>(prizeItems.size()); }
    const std::vector<PrizeItems>& GetPrizeItemList() const { return prizeItems; }
};

void from_json(const nlohmann::json& json, MoneyPrizeItem& item);
void from_json(const nlohmann::json& json, ChestPrizeItem& item);
void from_json(const nlohmann::json& json, BathCardsPrizeItem& item);
void from_json(const nlohmann::json& json, WeaponsCardsPrizeItem& item);
void from_json(const nlohmann::json& json, BoosterPrizeItem& item);
void from_json(const nlohmann::json& json, PrizeItem& item);
void from_json(const nlohmann::json& json, PrizeItems& items);
void from_json(const nlohmann::json& json, BattlePassPrizeContainer& container);

} // namespace App::Dialogs::BattlePass
