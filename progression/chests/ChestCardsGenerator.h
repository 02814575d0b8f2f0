#pragma once
#include <memory>
#include <vector>

#include "core/BathInCollectionData.h"
#include "core/CardInfo.h"
#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/SignalBus.h"
#include "progression/ChestSettings.h"
#include "services/analytics/IAnalytics.h"

namespace App::Chests {

// Decides which cards an opened chest yields and hands them over at once: they join the stored
// card and bath collections, each is reported to the task counters (TakeCardSignal), the lot is
// marked new for the garage (NewCardsSignal), and a card that duplicates one the player owns
// starts the merge tutorial. One generator serves one opened chest; afterwards the opening dialog
// reads its two lists to reveal the cards.
//
// A chest yields exactly its kind's trophyCount cards. The very first chest opened starts with
// the fixed pair PADDLE and BOBBER (level 1), then regular cards fill the rest; a first chest of
// one card gives only the PADDLE.
class ChestCardsGenerator {
public:
    // How many chests have had their cards generated; only grows.
    static constexpr const char* OpenedChestCount = "OPENED_CHEST_COUNT";
    // The card-sort draw is uniform over 0..ROLL_COUNT-1; from BATH_ROLL_FROM on it makes a bath.
    static constexpr int BATH_ROLL_FROM = 8;
    static constexpr int ROLL_COUNT = 10;

    ChestCardsGenerator(ChestType chestType, const ChestSetup& chestSetup, engine::SignalBus& signalBus,
                        CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                        CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics);

    // Regular generation from the loot settings "ChestSettings" (read from the resources each time).
    // Per card the draws are: the loot group by weight, the level by weight, then 0..9 for the
    // card's sort (8 and 9 make a bath), then the kind within the group. A kind without loot
    // settings or card count is a std::logic_error naming it, before anything is stored.
    void GenerateCardSet();
    // The same from the given loot settings.
    void GenerateCardSet(const ChestSettings& settings);
    // The tutorial's fixed pack: nine weapon cards and the bath BATH_TYPE_9, all level 1. No
    // TakeCardSignal, no duplicate check; the opened count stays.
    void GenerateStarterCardsPack();
    // Unlocks the merge feature; when the card (bath b, or weapon c when b is null) matches an owned
    // one of the same kind and level (collection or deck, collection or the bath in use), fires
    // SetTutorialStepSignal MERGE and sends "tutor_merge_start".
    void CheckForADublicate(const DAO::BathInCollectionData* b, const Cards::CardInfo* c);

    const std::vector<std::shared_ptr<Cards::CardInfo>>& CetGeneratedWeaponsCards() const {
        return generatedCardInChest;
    }
    const std::vector<std::shared_ptr<DAO::BathInCollectionData>>& GetGeneratedBathCards() const {
        return _bathObjects;
    }

private:
    void AddWeaponCard(SetupsScript::WeaponType weaponType, int level, bool signalAndCheck);
    void AddBathCard(SetupsScript::BathType bathType, int level, bool signalAndCheck);
    bool MergeTutorialPending();
    void HandOutNewCards();

    std::vector<std::shared_ptr<Cards::CardInfo>> generatedCardInChest;
    std::vector<std::shared_ptr<DAO::BathInCollectionData>> _bathObjects;
    ChestType _chestType;
    const ChestSetup& _chestSetup;
    engine::SignalBus& _signalBus;
    CodeBase::Infrastructure::IGameInfoService& _gameInfoService;
    CodeBase::Infrastructure::IDataService& _dataService;
    Analytics::IAnalytics& _analytics;
};

} // namespace App::Chests
