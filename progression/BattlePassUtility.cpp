/*
 * Stores the battle pass's steps, progress and claim marks as whole numbers through the data
 * service, and pays out prizes. Getters and setters go through Data(), which needs Construct to
 * have run, either from the constructor with arguments or by a separate call. ApplyPrize is the
 * paying path: it sends the step's analytics event if still due, pays by prize kind, then sets the
 * claim mark of the free or premium track. Card prizes go through ApplyBathCards or
 * ApplyWeaponCards, which add new cards to the stored collection and hand the same cards to the
 * game info service.
 */
#include "progression/BattlePassUtility.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/BattlePassPrizeContainer.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/SignalBus.h"
#include "foundation/BoosterGrant.h"
#include "foundation/ChestGrant.h"
#include "foundation/CounterUtility.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"
#include "ui/utils/CollectionUtils.h"

namespace App::Dialogs::BattlePass {

using Analytics::AmplitudePlacement;
using Analytics::AmplitudePlacementProperty;
using Library::Utils::CollectionUtils;

BattlePassUtility::BattlePassUtility(CodeBase::Infrastructure::IDataService& dataService,
                                     CodeBase::Infrastructure::CounterUtility& counterUtility,
                                     engine::SignalBus& signalBus) {
    Construct(dataService, counterUtility, signalBus);
}

// Keeps only the addresses of the services, so they must outlive this object. A second call
// replaces all three.
void BattlePassUtility::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                  CodeBase::Infrastructure::CounterUtility& counterUtility,
                                  engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _counterUtility = &counterUtility;
    _signalBus = &signalBus;
}

CodeBase::Infrastructure::IDataService& BattlePassUtility::Data() const {
    // An object made by the default constructor has no services yet, so early use ends in an
    // exception here instead of a null dereference.
    if (!_dataService) throw std::logic_error("BattlePassUtility is used before Construct gave it the data service");
    return *_dataService;
}

int64_t BattlePassUtility::GetBattlePassCurrentStep() { return Data().GetLong(KEY_CURRENT_STEP); }
void BattlePassUtility::SetBattlePassCurrentStep(int index) { Data().SetLong(KEY_CURRENT_STEP, index); }

void BattlePassUtility::AppendBattlePassStepProgress(int index) { AppendBattlePassStepProgress(index, 1); }

void BattlePassUtility::AppendBattlePassStepProgress(int index, int64_t amount) {
    const auto key = Key(KEY_PROGRESS, index);
    int64_t progress = 0;
    // A sum past the 64-bit range is pinned instead of wrapping: a stored INT64_MAX - 1 plus 5
    // becomes INT64_MAX, and an overflow downwards becomes 0.
    if (__builtin_add_overflow(Data().GetLong(key), amount, &progress)) progress = amount > 0 ? INT64_MAX : 0;
    // Progress is never written below zero: 3 stored with an amount of -5 gives -2, which is saved
    // as 0.
    Data().SetLong(key, std::max<int64_t>(progress, 0));
}

int64_t BattlePassUtility::GetBattlePassStepProgress(int index) { return Data().GetLong(Key(KEY_PROGRESS, index)); }
void BattlePassUtility::SetBattlePassStepComplete(int index) { Data().SetLong(Key(KEY_STEP_COMPLETE, index), 1); }
bool BattlePassUtility::GetBattlePassStepComplete(int index) {
    return Data().GetLong(Key(KEY_STEP_COMPLETE, index)) == 1;
}
// The free and premium marks of one step sit under different key prefixes, so claiming one leaves
// the other untouched. Passing false writes 0, which reads back as unclaimed.
void BattlePassUtility::SetPrizeClaimed(int index, bool isClaimed) {
    Data().SetLong(Key(KEY, index), isClaimed ? 1 : 0);
}
void BattlePassUtility::SetPremPrizeClaimed(int index, bool isClaimed) {
    Data().SetLong(Key(KEY_PREM, index), isClaimed ? 1 : 0);
}
bool BattlePassUtility::IsPrizeClaimed(int index) { return Data().GetLong(Key(KEY, index)) == 1; }
bool BattlePassUtility::IsPremPrizeClaimed(int index) { return Data().GetLong(Key(KEY_PREM, index)) == 1; }

void BattlePassUtility::ApplyPrize(const PrizeItem& prizeItem, int prizeIndex, bool prem,
                                   CodeBase::Infrastructure::IGameInfoService& infoService,
                                   engine::SignalBus& signalBus, Analytics::IAnalytics& analytics) {
    // The key carries the step's index but not the track, so the free and premium prizes of step 4
    // share one mark and whichever is claimed second sends no event.
    const auto analyticsKey = Key(PRIZE_COLLECT_FOR_ANALYTICS, prizeIndex);
    if (engine::PlayerPrefs::GetInt(analyticsKey) != 1) {
        analytics.SendEvent(Analytics::AmplitudeEvent::battle_pass_step_collect,
                            {{engine::EnumName(AmplitudePlacement::type), AmplitudePlacementProperty::usual},
                             {engine::EnumName(AmplitudePlacement::lvl), prizeIndex}});
        engine::PlayerPrefs::SetInt(analyticsKey, 1);
    }
    switch (prizeItem.prizeType) {
    case BattlePassPrizeType::СHEST:
        // Chests are granted before the signal fires, so listeners that redraw the slots find the
        // new contents.
        Chests::GrantChests(Data(), prizeItem.chestPrizeItem.chestType, prizeItem.chestPrizeItem.amount);
        signalBus.Fire(Signals::UpdateChestSlotsSignal{});
        break;
    case BattlePassPrizeType::PREM_MONEY:
    case BattlePassPrizeType::DEFAULT_MONEY:
        // The counter comes from the prize's own record, so both money kinds share this branch.
        // The amount travels as a float, which holds every whole number exactly only up to
        // 16,777,216.
        _counterUtility->AppendMoney(prizeItem.moneyPrizeItem.counterType,
                                     static_cast<float>(prizeItem.moneyPrizeItem.amount));
        break;
    case BattlePassPrizeType::BATH_CARDS: ApplyBathCards(prizeItem, infoService, signalBus); break;
    case BattlePassPrizeType::WEAPON_CARDS: ApplyWeaponCards(prizeItem, infoService, signalBus); break;
    case BattlePassPrizeType::BOOSTER:
        Boosters::GrantBoosters(Data(), prizeItem.boosterPrizeItem.boosterType, prizeItem.boosterPrizeItem.amount);
        break;
    case BattlePassPrizeType::NONE: break;
    }
    // The mark is set after the payment, so an exception thrown while paying leaves the prize
    // unclaimed. Nothing here checks an earlier mark: a second call pays again.
    if (prem) SetPremPrizeClaimed(prizeIndex, true);
    else SetPrizeClaimed(prizeIndex, true);
}

void BattlePassUtility::ApplyBathCards(const PrizeItem& prizeItem,
                                       CodeBase::Infrastructure::IGameInfoService& infoService,
                                       engine::SignalBus& signalBus) {
    const auto& prize = prizeItem.bathCardsPrizeItem;
    CodeBase::Infrastructure::IGameInfoService::Baths baths;
    auto collection = Data().GetBathCollection();
    // Each pass draws a kind on its own, so an amount of 3 can give the same bath twice. An amount
    // of zero or less adds no cards, yet the two calls after the loop still run with an empty
    // list.
    for (int i = 0; i < prize.amount; ++i) {
        auto bath = std::make_shared<DAO::BathInCollectionData>();
        bath->VorrelBathType = CollectionUtils::Random(prize.bathTypes);
        bath->Level = 1;
        // The collection and the list of new cards share one object, so a later change to the card
        // shows in both.
        collection->BathDatas.push_back(bath);
        baths.push_back(bath);
    }
    infoService.SetNewBathsCardInfo(signalBus, baths);
    // Called once after the loop, when the collection already holds the whole batch.
    Data().UpdateBathCollection();
}

void BattlePassUtility::ApplyWeaponCards(const PrizeItem& prizeItem,
                                         CodeBase::Infrastructure::IGameInfoService& infoService,
                                         engine::SignalBus& signalBus) {
    const auto& prize = prizeItem.weaponsCardsPrizeItem;
    CodeBase::Infrastructure::IGameInfoService::Cards cards;
    auto collection = Data().GetCardCollectionData();
    for (int i = 0; i < prize.amount; ++i) {
        auto card = std::make_shared<Cards::CardInfo>();
        card->Level = 1;
        card->WeaponType = CollectionUtils::Random(prize.weaponTypes);
        // The card's action type is looked up from its weapon kind, so the kind has to be drawn
        // first.
        card->type =
            Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(card->WeaponType)->ActionType();
        cards.push_back(card);
        collection->Collection.push_back(card);
    }
    infoService.SetNewCardsInfo(signalBus, cards);
    Data().UpdateCardCollectionData();
}

} // namespace App::Dialogs::BattlePass
