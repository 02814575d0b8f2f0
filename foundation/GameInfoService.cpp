/*
 * Collects new cards and new baths in two lists until they are cleared. Each batch is appended
 * behind the earlier ones, and both kinds announce themselves with the same NewCardsSignal on the
 * bus passed to the call.
 */
#include "foundation/GameInfoService.h"

#include <algorithm>

#include "core/Signals.h"
#include "core/WeaponData.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {

void GameInfoService::SetNewCardsInfo(engine::SignalBus& signalBus, const Cards& newCards) {
    cards.insert(cards.end(), newCards.begin(), newCards.end());
    signalBus.Fire<App::Signals::NewCardsSignal>();
}

void GameInfoService::ClearByFilterType(App::Dialogs::Merge::FilterType filterType) {
    std::erase_if(cards, [filterType](const std::shared_ptr<ICardInfo>& card) {
        const auto kind = static_cast<App::SetupsScript::WeaponType>(card->GetCardType());
        // Returning false keeps the card; type numbers outside WeaponType are kept too, before the
        // attribute lookup.
        if (card->IsBathCard() || !engine::IsDefined(kind)) return false; // a bath card has no weapon family
        const auto* row = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind);
        // A weapon kind without a WeaponData attribute stays in the list.
        return row && row->FilterType() == filterType;
    });
}

void GameInfoService::SetNewBathsCardInfo(engine::SignalBus& signalBus, const Baths& baths) {
    bathCards.insert(bathCards.end(), baths.begin(), baths.end());
    signalBus.Fire<App::Signals::NewCardsSignal>();
}

} // namespace CodeBase::Infrastructure
