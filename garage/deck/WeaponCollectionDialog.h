#pragma once
#include "core/CardInfo.h"
#include "core/FilterType.h"
#include "core/IGameInfoService.h"
#include "core/RecordList.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "garage/WeaponSetup.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/RecycleListView.h"

class DeckController;
namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
namespace App::Dialogs::Merge {
class FilterButtonHandler;
}

namespace App::Dialogs::CardCollections {

// The screen on which the player decides which weapon cards go into battle: the collection (the
// cards not in the deck) under five filter tabs, and the deck with its size against its limit. Cards
// move between the two by the gestures of DeckCard and DragCardsBeforeBattle; both lists regroup after
// every move. While the tutorial's auto-build step is not done the dialog stays open, unless the
// collection is empty (the step cannot be done then).
class WeaponCollectionDialog : public engine::DerivedInjectable<WeaponCollectionDialog, Library::Dialogs::Dialog>,
                               public Library::Lists::RecycleListView::IListAdapter {
public:
    using FilterType = Merge::FilterType;
    using FilterButtonHandler = Merge::FilterButtonHandler;

    // Editor fields.
    engine::ScrollRect* scrollRectCollection = nullptr;
    FilterButtonHandler* allCards = nullptr;
    FilterButtonHandler* attackLong = nullptr;
    FilterButtonHandler* attackClose = nullptr;
    FilterButtonHandler* defence = nullptr;
    FilterButtonHandler* special = nullptr;
    Library::Lists::RecycleListView* listViewCollection = nullptr;
    Library::Lists::RecycleListView* listViewBattle = nullptr;
    DeckController* deckController = nullptr;
    engine::Button* autobuildButton = nullptr;
    engine::Text* cardCounText = nullptr;
    engine::Vector2 spasingGridCards{};

    void Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService, Analytics::IAnalytics& analytics);

    // Handed over by the dialogs container.
    void SetupWeaponSetup(const SetupsScript::WeaponSetup& weaponSetup);

    int GetItemsCount() override;
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& item) override;

    void SetFilter(FilterType filter);
    void ChangeSprite(FilterType filter);
    // The collection back at its top.
    void Filter();
    void SetupButton(FilterType filter, engine::Vector2 spacing);
    // A tab's click: its family's new-card marks go, the tab shows.
    void SetButtonListener(FilterType filter);
    void InitFilter() { SetFilter(FilterType::ALL); }
    void UpdateItems();
    bool IsTutorialInProcessing();
    void Hide() override;
    void Tutorial();

    FilterType CurrentFilter() const { return _filterType; }
    const DAO::RecordList<Cards::CardInfo>& Shown() const { return _currentFilteredWeaponCards; }
    engine::GameObject* FirstElement() const { return FirstElem; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PointAt(engine::GameObject* target, engine::GameObject* end, SetupsScript::WeaponType weapon);

    const SetupsScript::WeaponSetup* _weaponSetup = nullptr;
    FilterType _filterType = FilterType::NONE;
    engine::GameObject* FirstElem = nullptr;
    DAO::RecordList<Cards::CardInfo> _currentFilteredWeaponCards;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Dialogs::CardCollections
