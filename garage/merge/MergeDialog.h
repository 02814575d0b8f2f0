#pragma once
#include <memory>
#include <vector>

#include "core/FilterType.h"
#include "core/ICardInfo.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "garage/merge/FilterUniqItems.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/RecycleListView.h"

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace App::Dialogs::Merge {

class FilterButtonHandler;
class MergePlace;
class MergeResultView;

// The screen on which two owned cards of one kind and level become one of the next level. It lists
// every card that can take part (the bath collection, the weapon collection and the deck; never the
// equipped bath) under six tabs, pairs first, and opens on the first tab holding a pair. While a card
// lies in a slot the list shows only its partners.
//
// Each tab field shows the filter of the table below, whatever its name says:
//     allCards ALL, bath BATH, attack_long CLOSE_DISTANCE, attack_close LONG_DISTANCE,
//     defence DEFENCE, special ONE_ACTION.
class MergeDialog : public engine::DerivedInjectable<MergeDialog, Library::Dialogs::Dialog>,
                    public Library::Lists::RecycleListView::IListAdapter {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;
    using Cards = std::vector<CardPtr>;

    // The highest card level: cards of it are left out of most tabs and cannot be merged.
    static constexpr int CARD_MAX_LEVEL = 9;

    // Editor fields.
    engine::ScrollRect* _scrollRect = nullptr;
    FilterButtonHandler* allCards = nullptr;
    FilterButtonHandler* bath = nullptr;
    FilterButtonHandler* attack_long = nullptr;
    FilterButtonHandler* attack_close = nullptr;
    FilterButtonHandler* defence = nullptr;
    FilterButtonHandler* special = nullptr;
    MergePlace* left = nullptr;
    MergePlace* right = nullptr;
    MergeResultView* _resultView = nullptr;
    Library::Lists::RecycleListView* _listView = nullptr;
    int cardMaxLevel = CARD_MAX_LEVEL;
    engine::Vector2 spacingGridNormalCards{};

    int GetItemsCount() override;
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& item) override;

    // Every owned card that can be merged: the bath collection, the weapon collection, the deck.
    void SummaryAllCards();
    void SetFilter(FilterType filter);
    // A tab's click.
    void SetupButton(FilterType filter, engine::Vector2 spacing);
    // The automatic tab: BATH when two baths pair, else the first family with a pair (long, close,
    // defence, special; the highest level counts here although the tabs hide it), else unchanged.
    void InitFilter();
    // The weapon cards of a family at any level (the two bombs under LONG_DISTANCE); also shown.
    const Cards& GetWeaponCardsByFilterType(FilterType filter);
    void ResetFilteredCards();
    void ActivateFilterWithDublicates(FilterType filter, engine::Vector2 spacing);
    // The tabs' highlight and the result frame.
    void ChangeSprite(FilterType filter);
    // The list back at its top.
    void Filter();

    // A slot changed: the partners of the slotted card, or the automatic tab when both are free.
    void UpdateFilteredCards(const CardPtr& card, FilterType filter);
    void UpdateItems();
    // A merged card was shown: the list regroups.
    void UpdateAddedItem();
    void UnlockFilterButtons(bool unlock);
    void Tutorial(bool freeMergePlace);
    void Hide() override;

    FilterType CurrentFilter() const { return _filterType; }
    const Cards& Shown() const { return _currentFilteredCards; }
    const Cards& AllCards() const { return allCardsList; }
    engine::GameObject* FirstElement() const { return firstElem; }
    engine::GameObject* LastElement() const { return lastElem; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The cards of `allCardsList` of one side below the highest level (`belowMax`) or at any level.
    Cards Side(bool baths, bool belowMax) const;
    Cards GroupBathCards() const;
    Cards GroupAllCards() const;
    Cards GroupWeapon() const;
    // The tabs with the filter each shows.
    std::vector<std::pair<FilterButtonHandler*, FilterType>> Tabs() const;
    void OnItemsChanged();

    FilterType _filterType = FilterType::NONE;
    engine::GameObject* firstElem = nullptr;
    engine::GameObject* lastElem = nullptr;
    Cards _currentFilteredCards;
    Cards allCardsList;
    FilterUniqItems _util;
};

} // namespace App::Dialogs::Merge
