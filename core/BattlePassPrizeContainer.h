#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BathType.h"
#include "core/BoosterType.h"
#include "core/ChestTypes.h"
#include "core/CounterType.h"
#include "core/WeaponType.h"
#include "engine/assets/FieldTable.h"

namespace App::Dialogs::BattlePass {

// The kinds of battle-pass prize. The first letter of СHEST is the Cyrillic Es (U+0421): the prize
// title shows the name as it is.
VORREL_ENUM(BattlePassPrizeType, int32_t, NONE = 0, СHEST = 1, PREM_MONEY = 2, DEFAULT_MONEY = 3, BATH_CARDS = 4,
            WEAPON_CARDS = 5, BOOSTER = 6)

struct MoneyPrizeItem {
    CodeBase::Infrastructure::CounterType counterType = CodeBase::Infrastructure::CounterType::NONE;
    int32_t amount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("counterType", &MoneyPrizeItem::counterType),
                                  engine::Field("amount", &MoneyPrizeItem::amount));
    }
};

struct ChestPrizeItem {
    Chests::ChestType chestType = Chests::ChestType::NONE;
    int32_t amount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("chestType", &ChestPrizeItem::chestType),
                                  engine::Field("amount", &ChestPrizeItem::amount));
    }
};

// Level-1 bath cards, each of a kind drawn from the list.
struct BathCardsPrizeItem {
    std::vector<SetupsScript::BathType> bathTypes;
    int32_t amount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("bathTypes", &BathCardsPrizeItem::bathTypes),
                                  engine::Field("amount", &BathCardsPrizeItem::amount));
    }
};

// Level-1 weapon cards, each of a kind drawn from the list.
struct WeaponsCardsPrizeItem {
    std::vector<SetupsScript::WeaponType> weaponTypes;
    int32_t amount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("weaponTypes", &WeaponsCardsPrizeItem::weaponTypes),
                                  engine::Field("amount", &WeaponsCardsPrizeItem::amount));
    }
};

struct BoosterPrizeItem {
    Boosters::BoosterType boosterType = Boosters::BoosterType::NONE;
    int32_t amount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("boosterType", &BoosterPrizeItem::boosterType),
                                  engine::Field("amount", &BoosterPrizeItem::amount));
    }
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

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("prizeType", &PrizeItem::prizeType),
                                  engine::OptionalField("prizeIcon", &PrizeItem::prizeIcon),
                                  engine::OptionalField("moneyPrizeItem", &PrizeItem::moneyPrizeItem),
                                  engine::OptionalField("chestPrizeItem", &PrizeItem::chestPrizeItem),
                                  engine::OptionalField("bathCardsPrizeItem", &PrizeItem::bathCardsPrizeItem),
                                  engine::OptionalField("weaponsCardsPrizeItem", &PrizeItem::weaponsCardsPrizeItem),
                                  engine::OptionalField("boosterPrizeItem", &PrizeItem::boosterPrizeItem));
    }
    void Validate(const nlohmann::json& json) const;
    // The amount of the record of its kind; 0 for NONE.
    int32_t GetAmount() const;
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

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("isBoss", &PrizeItems::isBoss),
                                  engine::OptionalField("bossBathType", &PrizeItems::bossBathType),
                                  engine::Field("needDefaultPrize", &PrizeItems::needDefaultPrize),
                                  engine::Field("needBattles", &PrizeItems::needBattles),
                                  engine::Field("defaultPrize", &PrizeItems::defaultPrize),
                                  engine::Field("vipPrize", &PrizeItems::vipPrize));
    }
};

// The battle pass's track, one entry per step in order.
struct BattlePassPrizeContainer {
    static constexpr const char* NAME = "BattlePassPrizeContainer"; // settings/BattlePassPrizeContainer.json

    std::vector<PrizeItems> prizeItems;

    int Count() const { return static_cast<int>(prizeItems.size()); }
    const std::vector<PrizeItems>& GetPrizeItemList() const { return prizeItems; }

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("prizeItems", &BattlePassPrizeContainer::prizeItems));
    }
};

} // namespace App::Dialogs::BattlePass
