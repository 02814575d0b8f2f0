/*
 * Keeps new cards, new baths and a few flags in memory with nothing stored behind them, so a new
 * instance starts with empty lists and false flags. Setting a flag fires no signal, whereas adding
 * cards or baths does.
 */
#pragma once
#include "core/IGameInfoService.h"

namespace CodeBase::Infrastructure {

class GameInfoService final : public IGameInfoService {
public:
    bool DeckIsEmpty() const override { return _deckIsEmpty; }
    void DeckIsEmpty(bool value) override { _deckIsEmpty = value; }
    bool IsEnemyCardsOpenByAds() const override { return _isEnemyCardsOpenByAds; }
    void IsEnemyCardsOpenByAds(bool value) override { _isEnemyCardsOpenByAds = value; }
    void SetNewCardsInfo(engine::SignalBus& signalBus, const Cards& cards) override;
    // This is the live list, not a copy: changes made through the reference change the service,
    // and later additions or clears show through it.
    Cards& GetNewCardsInfo() override { return cards; }
    void ClearByFilterType(App::Dialogs::Merge::FilterType filterType) override;
    void ClearAllFilteredCards() override { cards.clear(); }
    // Has the same effect as ClearAllFilteredCards; the baths stay until ClearBaths.
    void Clear() override { cards.clear(); }
    bool IsBossFight() const override { return isBossFight; }
    bool IsDoubleCards() const override { return isDoubleCards; }
    void SetIsBossFight(bool value) override { isBossFight = value; }
    void SetDoubleCardsInRound(bool value) override { isDoubleCards = value; }
    void SetNewBathsCardInfo(engine::SignalBus& signalBus, const Baths& baths) override;
    Baths& GetNewBathsCardInfo() override { return bathCards; }
    void ClearBaths() override { bathCards.clear(); }
    bool IsGarage() const override { return isGarage; }
    void SetIsGarage(bool value) override { isGarage = value; }

private:
    Cards cards;
    Baths bathCards;
    bool isBossFight = false;
    bool isDoubleCards = false;
    bool isGarage = false;
    bool _deckIsEmpty = false;
    bool _isEnemyCardsOpenByAds = false;
};

} // namespace CodeBase::Infrastructure
