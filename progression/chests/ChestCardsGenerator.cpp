/*
 * Draws a chest's cards, or builds the fixed starter pack, and puts each card both into the stored
 * collections and into the generator's own two lists. A regular run checks the settings first,
 * adds the fixed pair if no chest was counted before, fills the remaining places by random draws,
 * then announces the new cards and updates the stored data. The lists are never cleared here, so a
 * second run on the same generator would announce the earlier cards again.
 */
#include "progression/chests/ChestCardsGenerator.h"

#include <stdexcept>
#include <string>

#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"
#include "engine/Random.h"
#include "engine/assets/Settings.h"

namespace App::Chests {
namespace {

using SetupsScript::BathType;
using SetupsScript::WeaponType;
using Tutorial::TutorialStepType;

constexpr int FIRST_CHEST_LEVEL = 1;
constexpr WeaponType FIRST_CHEST_PAIR[] = {WeaponType::PADDLE, WeaponType::BOBBER};
constexpr WeaponType STARTER_WEAPONS[] = {
    WeaponType::PADDLE,     WeaponType::BOBBER,       WeaponType::BOTTLE_GUN,
    WeaponType::BOW,        WeaponType::BOMB_ILLNESS, WeaponType::FLOAT_BELT,
    WeaponType::SNAKE_TUBE, WeaponType::BLASTER,      WeaponType::BOTTLE_MACHINE_GUN};
constexpr BathType STARTER_BATH = BathType::BATH_TYPE_9;

// The card's action type is not passed in but read from the WeaponData attribute attached to the
// weapon's enum value, so each weapon used here needs that attribute.
std::shared_ptr<Cards::CardInfo> MakeWeaponCard(WeaponType weaponType, int level) {
    auto card = std::make_shared<Cards::CardInfo>();
    card->Level = level;
    card->WeaponType = weaponType;
    card->type = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(weaponType)->ActionType();
    return card;
}

std::shared_ptr<DAO::BathInCollectionData> MakeBathCard(BathType bathType, int level) {
    auto bath = std::make_shared<DAO::BathInCollectionData>();
    bath->VorrelBathType = bathType;
    bath->Level = level;
    return bath;
}

// The upper bound of the integer draw is exclusive, so three items give index 0, 1 or 2. An empty
// list has no valid index and at() throws, which is why callers must make sure there is something
// to pick.
template <class T>
const T& PickUniform(const std::vector<T>& items) {
    return items.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size()))));
}

} // namespace

ChestCardsGenerator::ChestCardsGenerator(ChestType chestType, const ChestSetup& chestSetup,
                                         engine::SignalBus& signalBus,
                                         CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                         CodeBase::Infrastructure::IDataService& dataService,
                                         Analytics::IAnalytics& analytics)
    : _chestType(chestType), _chestSetup(chestSetup), _signalBus(signalBus), _gameInfoService(gameInfoService),
      _dataService(dataService), _analytics(analytics) {}

void ChestCardsGenerator::GenerateCardSet() { GenerateCardSet(engine::Settings::Load<ChestSettings>()); }

void ChestCardsGenerator::GenerateCardSet(const ChestSettings& settings) {
    const Chest* chest = settings.GetSetting(_chestType);
    const ChestCharacteristic* characteristic = _chestSetup.GetChestCharacteristic(_chestType);
    if (!chest || !characteristic)
        throw std::logic_error("The chest kind " + engine::EnumName(_chestType) +
                               " has no row in ChestSettings or ChestSetup; add one to open it");

    // Every group the chest could draw is checked, not just the one that will be drawn. This lets
    // the loop below dereference the loot group without a null test and pick from its lists
    // without meeting an empty one, and no chest fails halfway with some cards already stored.
    for (const auto& group : chest->ChestGroups()) {
        const ChestLootGroup* loot = settings.GetChestLootGroup(group.type);
        if (!loot || loot->GetGroup().empty() || loot->GetBathsGroup().empty())
            throw std::logic_error("ChestSettings needs a loot group " + engine::EnumName(group.type) +
                                   " with weapons and baths for the chest kind " + engine::EnumName(_chestType));
    }

    const int count = characteristic->trophyCount;
    // One counter runs through both loops, so the fixed pair uses up places of the total: with a
    // count of 5 the pair takes i to 2 and three random cards follow; with a count of 1 the second
    // loop does not run.
    int i = 0;
    // The count test also protects front() below, which needs at least one generated card.
    if (count > 0 && _dataService.GetLong(OpenedChestCount) == 0) {
        for (WeaponType weaponType : FIRST_CHEST_PAIR) {
            if (i == count) break;
            AddWeaponCard(weaponType, FIRST_CHEST_LEVEL, false);
            ++i;
        }
        // The pair is already owned here, so the check finds the PADDLE and starts the merge tutorial.
        if (MergeTutorialPending()) CheckForADublicate(nullptr, generatedCardInChest.front().get());
    }
    for (; i < count; ++i) {
        const ChestGroup& group = chest->RandomizeGroup();
        const int level = chest->RandomizeLevel();
        // Rolls 0 to 7 give a weapon and 8 or 9 a bath, so a bath comes up in two draws out of
        // ten. The level was drawn beforehand and applies to either sort.
        const int roll = engine::Random::Range(0, ROLL_COUNT);
        const ChestLootGroup& loot = *settings.GetChestLootGroup(group.type);
        if (roll >= BATH_ROLL_FROM) AddBathCard(PickUniform(loot.GetBathsGroup()), level, true);
        else AddWeaponCard(PickUniform(loot.GetGroup()), level, true);
    }

    HandOutNewCards();
    // Raised only after the first-chest test above has read it; a chest with no cards counts as
    // well.
    _dataService.SetLong(OpenedChestCount, _dataService.GetLong(OpenedChestCount) + 1);
    _dataService.UpdateCardCollectionData();
    _dataService.UpdateBathCollection();
}

void ChestCardsGenerator::GenerateStarterCardsPack() {
    auto& collection = _dataService.GetCardCollectionData()->Collection;
    for (WeaponType weaponType : STARTER_WEAPONS) {
        auto card = MakeWeaponCard(weaponType, FIRST_CHEST_LEVEL);
        // Both lists share the same card object, so a later change to the stored card is also seen
        // through the generator's list.
        generatedCardInChest.push_back(card);
        collection.push_back(card);
    }
    auto bath = MakeBathCard(STARTER_BATH, FIRST_CHEST_LEVEL);
    _bathObjects.push_back(bath);
    _dataService.GetBathCollection()->BathDatas.push_back(bath);
    HandOutNewCards();
    _dataService.UpdateBathCollection();
    _dataService.UpdateCardCollectionData();
}

// The unlock comes before the comparison and stays even when nothing matches. With both arguments
// null, the unlock is the only effect. The caller decides whether the tutorial step is still
// pending; this method does not ask.
void ChestCardsGenerator::CheckForADublicate(const DAO::BathInCollectionData* b, const Cards::CardInfo* c) {
    _dataService.SetExtensionUnlock(Tutorial::Extension::MERGE, true);
    bool duplicate = false;
    if (b) {
        for (const auto& owned : _dataService.GetBathCollection()->BathDatas)
            duplicate = duplicate || owned->Equals(*b);
        // The bath in use is looked at separately from the collection and may be absent, hence the
        // null test.
        const auto inUse = _dataService.GetBathData();
        duplicate = duplicate || (inUse && inUse->Equals(*b));
    } else if (c) {
        for (const auto& owned : _dataService.GetCardCollectionData()->Collection)
            duplicate = duplicate || owned->Equals(*c);
        for (const auto& owned : _dataService.GetBattleCardInfoData()->CardInfos)
            duplicate = duplicate || owned->Equals(*c);
    }
    if (!duplicate) return;
    _signalBus.Fire(Signals::SetTutorialStepSignal{TutorialStepType::MERGE});
    _analytics.SendEvent("tutor_merge_start");
}

// The flag governs only the duplicate check; TakeCardSignal is fired either way. The fixed pair
// passes false because its check is made once, after both cards are in.
void ChestCardsGenerator::AddWeaponCard(WeaponType weaponType, int level, bool signalAndCheck) {
    auto card = MakeWeaponCard(weaponType, level);
    // This has to come before the push below: once the card is in the collection it would match
    // itself and every new card would count as a duplicate.
    if (signalAndCheck && MergeTutorialPending()) CheckForADublicate(nullptr, card.get());
    _signalBus.Fire(Achievements::TakeCardSignal{level, false, weaponType, BathType::NONE});
    _dataService.GetCardCollectionData()->Collection.push_back(card);
    generatedCardInChest.push_back(card);
}

void ChestCardsGenerator::AddBathCard(BathType bathType, int level, bool signalAndCheck) {
    auto bath = MakeBathCard(bathType, level);
    // As with weapons, the comparison must run while the new bath is still outside the collection.
    if (signalAndCheck && MergeTutorialPending()) CheckForADublicate(bath.get(), nullptr);
    _signalBus.Fire(Achievements::TakeCardSignal{level, false, WeaponType::NONE, bathType});
    _dataService.GetBathCollection()->BathDatas.push_back(bath);
    _bathObjects.push_back(bath);
}

bool ChestCardsGenerator::MergeTutorialPending() {
    return !_dataService.GetTutorialStepComplete(TutorialStepType::MERGE);
}

// Passes on everything gathered so far, so it must follow the last add. Both calls are made even
// when one list is empty, as for a chest that drew no bath.
void ChestCardsGenerator::HandOutNewCards() {
    CodeBase::Infrastructure::IGameInfoService::Cards cards(generatedCardInChest.begin(), generatedCardInChest.end());
    _gameInfoService.SetNewCardsInfo(_signalBus, cards);
    _gameInfoService.SetNewBathsCardInfo(_signalBus, {_bathObjects.begin(), _bathObjects.end()});
}

} // namespace App::Chests
