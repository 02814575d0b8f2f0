#pragma once
#include <memory>
#include <vector>

#include "core/BathInCollectionData.h"
#include "core/FilterType.h"
#include "core/ICardInfo.h"
#include "core/IService.h"

namespace engine {
class SignalBus;
}

namespace CodeBase::Infrastructure {

// What the scenes share during one run without storing it: the boss-fight, double-cards, garage and
// deck-empty flags, whether the enemy's cards were revealed by an ad, and the newly won cards and
// baths. A new process starts with empty lists and false flags.
class IGameInfoService : public IService {
public:
    using Cards = std::vector<std::shared_ptr<ICardInfo>>;
    using Baths = std::vector<std::shared_ptr<App::DAO::BathInCollectionData>>;

    virtual bool DeckIsEmpty() const = 0;
    virtual void DeckIsEmpty(bool value) = 0;
    virtual bool IsEnemyCardsOpenByAds() const = 0;
    virtual void IsEnemyCardsOpenByAds(bool value) = 0;
    // Appends the cards, then fires NewCardsSignal on the given bus.
    virtual void SetNewCardsInfo(engine::SignalBus& signalBus, const Cards& cards) = 0;
    // The list itself: later changes show in it.
    virtual Cards& GetNewCardsInfo() = 0;
    // Drops the new cards whose weapon kind is of that family.
    virtual void ClearByFilterType(App::Dialogs::Merge::FilterType filterType) = 0;
    virtual void ClearAllFilteredCards() = 0;
    virtual void Clear() = 0;
    virtual bool IsBossFight() const = 0;
    virtual bool IsDoubleCards() const = 0;
    virtual void SetIsBossFight(bool value) = 0;
    virtual void SetDoubleCardsInRound(bool value) = 0;
    virtual void SetNewBathsCardInfo(engine::SignalBus& signalBus, const Baths& baths) = 0;
    virtual Baths& GetNewBathsCardInfo() = 0;
    virtual void ClearBaths() = 0;
    virtual bool IsGarage() const = 0;
    virtual void SetIsGarage(bool value) = 0;
};

} // namespace CodeBase::Infrastructure
