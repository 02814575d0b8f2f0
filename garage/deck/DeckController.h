#pragma once
#include <optional>

#include "core/BattleCardInfo.h"
#include "core/FilterType.h"
#include "core/IDataService.h"
#include "core/RecordList.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "garage/WeaponSetup.h"
#include "garage/deck/DeckUtils.h"
#include "ui/lists/RecycleListView.h"

namespace engine {
class Text;
}

// The battle deck's list in the weapon collection dialog: the deck's cards of the dialog's tab, pairs
// first, and the deck's whole size against its limit.
class DeckController : public engine::Component,
                       public Library::Lists::RecycleListView::IListAdapter,
                       public engine::Injectable<DeckController> {
public:
    // Editor fields.
    Library::Lists::RecycleListView* recycleListView = nullptr;
    engine::Text* deckCardsCount = nullptr;
    engine::Text* deckCardsCountMax = nullptr;

    void Construct(const App::SetupsScript::WeaponSetup& setup, CodeBase::Infrastructure::IDataService& dataService);

    int GetItemsCount() override;
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& item) override;

    // Groups the deck's cards of the tab.
    void GroupWeapons(App::Dialogs::Merge::FilterType filter);
    void UpdateItems();
    // The deck list takes its record from the container.
    void SetWeaponSetup(const App::SetupsScript::WeaponSetup&) {}
    DeckUtils& GetDeckUtils();
    const App::DAO::RecordList<App::Cards::BattleCardInfo>& Shown() const { return _currentFilteredBattleCards; }

protected:
    void Start() override;

private:
    const App::SetupsScript::WeaponSetup* _setup = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    std::optional<DeckUtils> _deckUtils;
    App::DAO::RecordList<App::Cards::BattleCardInfo> _currentFilteredBattleCards;
};
