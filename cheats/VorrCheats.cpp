// The game's content of the cheat panel and the operations behind its buttons.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "cheats/Cheats.h"
#include "cheats/CheatsSection.h"
#include "cheats/ChestStock.h"
#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "progression/BattlePassUtility.h"

namespace Core::Cheats {

using App::Chests::ChestType;
using App::SetupsScript::BathType;
using App::SetupsScript::WeaponType;
using CodeBase::Infrastructure::CounterType;

namespace {

// Highest level AddConcreteWeapon accepts; the lowest is 1.
constexpr int MAX_WEAPON_LEVEL = 10;
constexpr int MAX_BATH_LEVEL = 9;
// Steps are numbered from 0, so ResetBattlePassPrizes covers 0 to 39.
constexpr int BATTLE_PASS_STEPS = 40;

// The weapon kinds with a button of their own, in the panel's order.
constexpr std::pair<const char*, WeaponType> WEAPON_BUTTONS[] = {
    {"AddBrush", WeaponType::BRUSH},
    {"AddPaddle", WeaponType::PADDLE},
    {"AddBlaster", WeaponType::BLASTER},
    {"AddFountain", WeaponType::WATER_FOUNTAIN},
    {"AddRifle", WeaponType::RIFLE},
    {"AddBow", WeaponType::BOW},
    {"AddBottleMachineGun", WeaponType::BOTTLE_MACHINE_GUN},
    {"AddBottleGun", WeaponType::BOTTLE_GUN},
    {"AddCatapult", WeaponType::CATAPULT},
    {"AddTestTubeGun", WeaponType::TEST_TUBE_GUN},
    {"AddMop", WeaponType::MOP},
    {"AddUmbrella", WeaponType::UMBRELLA},
    {"AddBobber", WeaponType::BOBBER},
    {"AddLifeBuoy", WeaponType::LIFEBUOY},
    {"AddFloatBelt", WeaponType::FLOAT_BELT},
    {"AddBomb", WeaponType::BOMB_ILLNESS},
    {"AddShower", WeaponType::SHOWER},
    {"AddMina", WeaponType::MINA_BOMB},
};

constexpr std::pair<const char*, ChestType> CHEST_BUTTONS[] = {
    {"AddSmallChest", ChestType::MINI},
    {"AddMediumChest", ChestType::MEDIUM},
    {"AddMegaChest", ChestType::MEGA},
    {"AddGigaChest", ChestType::GIGA},
};

std::shared_ptr<App::Cards::CardInfo> NewCard(WeaponType type, int32_t level) {
    auto card = std::make_shared<App::Cards::CardInfo>();
    card->WeaponType = type;
    card->Level = level;
    // The action type comes from the WeaponData attached to the weapon kind, so the two agree on
    // every card made here. The kind must carry that data, as the result is used at once.
    card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(type)->ActionType();
    return card;
}

std::shared_ptr<App::DAO::BathInCollectionData> NewBath(BathType type, int32_t level) {
    auto bath = std::make_shared<App::DAO::BathInCollectionData>();
    bath->VorrelBathType = type;
    bath->Level = level;
    return bath;
}

} // namespace

// The way the storing cheats reach the data service. A click before InitVorrCheats ends in this
// exception instead of a null access.
CodeBase::Infrastructure::IDataService& Cheats::Data() {
    if (!_dataService) throw std::logic_error("the game cheats need their services: call Cheats::InitVorrCheats first");
    return *_dataService;
}

// Keeps plain pointers to the services and owns none of them, so they must outlive any use of the
// panel's buttons. The button callbacks capture at most a kind and look the services up through
// the static members when clicked.
void Cheats::InitVorrCheats(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                            CodeBase::Infrastructure::CounterUtility& counterUtility,
                            App::Dialogs::BattlePass::BattlePassUtility& battlePassUtility) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _battlePassUtility = &battlePassUtility;

    GetSection("AddAllCards", "AddCards")
        .AddButton("AddAllWeapons", [] { OpenAllWeapons(); })
        .AddButton("AddAllBaths", [] { OpenAllBath(); });
    auto& weapons = GetSection("AddConcreteWeapon", "AddCards");
    for (size_t i = 0; i < std::size(WEAPON_BUTTONS); ++i) {
        // Copied into a local that the callback captures by value, so each button keeps its own
        // kind after the loop has moved on.
        const WeaponType type = WEAPON_BUTTONS[i].second;
        weapons.AddButtonInt(WEAPON_BUTTONS[i].first, [type](int32_t level) { AddConcreteWeapon(type, level); });
        // Breakers go between rows and not after the last: 18 buttons get 17. The bath and chest
        // loops below add one after every button.
        if (i + 1 < std::size(WEAPON_BUTTONS)) weapons.AddLineBreaker();
    }
    auto& baths = GetSection("AddConcreateBath", "AddCards");
    for (int number = 1; number <= 10; ++number) {
        // The button number is the numeric value of the enum, so AddBath_3 gives the BathType
        // whose value is 3. Renumbering that enum changes what the buttons add.
        const auto type = static_cast<BathType>(number);
        baths
            .AddButtonInt("AddBath_" + std::to_string(number), [type](int32_t level) { AddConcreateBath(type, level); })
            .AddLineBreaker();
    }
    auto& chests = GetSection("AddChests", "Chests");
    for (const auto& [caption, type] : CHEST_BUTTONS)
        chests.AddButtonInt(caption, [type](int32_t amount) { AddConcreateChest(type, amount); }).AddLineBreaker();
    GetSection("AddMoney", "Money")
        .AddButtonInt("AddDefaultMoney", [](int32_t amount) { AddMoney(CounterType::DEFAULT_MONEY, amount); })
        .AddLineBreaker()
        .AddButtonInt("AdWins", [](int32_t amount) { AddMoney(CounterType::BATTLES_WIN, amount); });
    GetSection("AchievesCheats", "Achieves").AddButton("CompleteDailyAchieves", [] { CompleteAchieves(); });
    GetSection("Other", "Other").AddButton("ResetBattlePassPrizes", [] { ResetBattlePassPrizes(); });
}

void Cheats::OpenAllWeapons() {
    auto cards = Data().GetCardCollectionData()->Collection;
    for (WeaponType type : engine::EnumValues<WeaponType>()) {
        // NONE is listed among the enum's values but must not get a card.
        if (type == WeaponType::NONE) continue;
        // A card of the kind at whatever level counts as owned, so a levelled weapon is not given
        // a second card at level 1.
        const bool owned =
            std::any_of(cards.begin(), cards.end(), [type](const auto& card) { return card->WeaponType == type; });
        if (!owned) cards.push_back(NewCard(type, 1));
    }
    // One save after the loop serves the whole batch.
    Data().UpdateCardCollectionData();
}

void Cheats::OpenAllBath() {
    auto baths = Data().GetBathCollection()->BathDatas;
    for (BathType type : engine::EnumValues<BathType>()) {
        if (type == BathType::NONE) continue;
        // Same rule as for weapons: the level of an owned bath does not matter, and missing ones
        // start at 1.
        const bool owned =
            std::any_of(baths.begin(), baths.end(), [type](const auto& bath) { return bath->VorrelBathType == type; });
        if (!owned) baths.push_back(NewBath(type, 1));
    }
    Data().UpdateBathCollection();
}

// Unlike OpenAllWeapons, this does not look for an owned card, so clicking twice adds two cards of
// the same kind. Levels 1 and 10 are accepted; 0 and 11 return before the stored data is touched,
// without a message.
void Cheats::AddConcreteWeapon(WeaponType type, int32_t level) {
    if (level < 1 || level > MAX_WEAPON_LEVEL) return;
    Data().GetCardCollectionData()->Collection.push_back(NewCard(type, level));
    Data().UpdateCardCollectionData();
}

// Works as AddConcreteWeapon does, duplicates included, but level 9 is the last one accepted and
// 10 is ignored.
void Cheats::AddConcreateBath(BathType type, int32_t level) {
    if (level < 1 || level > MAX_BATH_LEVEL) return;
    Data().GetBathCollection()->BathDatas.push_back(NewBath(type, level));
    Data().UpdateBathCollection();
}

void Cheats::AddConcreateChest(ChestType chestType, int32_t amount) {
    // Only zero is turned away; a negative amount goes on and lowers the stock.
    if (amount == 0) return;
    // The signal follows a successful save, so listeners are not told of a change when the kind
    // has no row. Data() throws before InitVorrCheats, which also sets the signal bus, so the bus
    // is not reached unset.
    if (AddChestStock(Data(), chestType, amount)) _signalBus->Fire<App::Signals::UpdateChestSlotsSignal>();
}

void Cheats::AddMoney(CounterType counterType, int32_t amount) {
    // This one check also covers the battle pass pointer used below, since InitVorrCheats sets
    // both together.
    if (!_counterUtility)
        throw std::logic_error("the game cheats need their services: call Cheats::InitVorrCheats first");
    _counterUtility->AppendExactMoney(counterType, amount);
    // Won battles also fill the current step of the battle pass, as that many wins there would.
    if (counterType == CounterType::BATTLES_WIN) {
        const auto step = static_cast<int>(_battlePassUtility->GetBattlePassCurrentStep());
        // The amount goes to both places unchanged: 3 typed at AdWins adds 3 to the win counter
        // and 3 to the progress of the current step.
        _battlePassUtility->AppendBattlePassStepProgress(step, amount);
    }
}

// Writes no achievement itself: it sends the signals of a finished battle and a taken chest, and
// leaves the rest to whoever listens on the bus. InitVorrCheats must have run, because the bus is
// used directly.
void Cheats::CompleteAchieves() {
    _signalBus->Fire(App::Achievements::BattleEndSignal{true, false});
    _signalBus->Fire<App::Achievements::ChestTakenSignal>();
}

void Cheats::ResetBattlePassPrizes() {
    if (!_battlePassUtility)
        throw std::logic_error("the game cheats need their services: call Cheats::InitVorrCheats first");
    // Clears both claim marks of every step, whatever they were before; step progress is not
    // touched here.
    for (int step = 0; step < BATTLE_PASS_STEPS; ++step) {
        _battlePassUtility->SetPrizeClaimed(step, false);
        _battlePassUtility->SetPremPrizeClaimed(step, false);
    }
}

} // namespace Core::Cheats
