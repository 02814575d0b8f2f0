/*
 * Picks the icon sprite by searching the stored cards for duplicates. Each MergeAvailableSignal
 * repeats the whole search on the data service, so no result is kept between signals. The
 * subscription follows the enabled state of the component.
 */
#include "garage/merge/MergeButtonNotification.h"

#include "core/Signals.h"
#include "engine/ui/Image.h"

namespace App::Dialogs::Merge {

void MergeButtonNotification::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                        engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _signalBus = &signalBus;
}

void MergeButtonNotification::Start() {
    Subscribe(); // a screen built before it was injected woke without its bus
    SetNotification();
}

void MergeButtonNotification::OnEnable() { Subscribe(); }

void MergeButtonNotification::OnDisable() {
    if (_subscribed) _signalBus->Unsubscribe<Signals::MergeAvailableSignal>(*this);
    _subscribed = false;
}

void MergeButtonNotification::Subscribe() {
    // OnEnable and Start both come through here. The flag stops a second registration, and without
    // a bus it stays false so that Start can still subscribe.
    if (_subscribed || !_signalBus) return;
    _signalBus->Subscribe<Signals::MergeAvailableSignal>(*this, [this] { SetNotification(); });
    _subscribed = true;
}

void MergeButtonNotification::SetNotification() {
    if (mergeButtonIcon) mergeButtonIcon->SetSprite(CheckMerge() ? canMergeSprite : noMergeSprite);
}

bool MergeButtonNotification::CheckMerge() {
    if (_filterUniqItems.Dublicates(_dataService->GetBathCollection()->BathDatas)) return true;
    // Joining both lists first lets a collection card pair with a deck card, which two separate
    // searches would miss.
    std::vector<std::shared_ptr<ICardInfo>> allWeaponCards;
    for (const auto& card : _dataService->GetCardCollectionData()->Collection) allWeaponCards.push_back(card);
    for (const auto& card : _dataService->GetBattleCardInfoData()->CardInfos) allWeaponCards.push_back(card);
    return _filterUniqItems.Dublicates(allWeaponCards);
}

} // namespace App::Dialogs::Merge
