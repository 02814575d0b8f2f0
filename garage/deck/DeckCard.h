#pragma once
#include <limits>
#include <memory>

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/WeaponSetup.h"
#include "garage/drag/AbstractDrag.h"
#include "ui/audio/SoundPlayer.h"

class Card;
namespace engine {
class Image;
}

// A card of the weapon collection dialog's lists. The first movement tells a card drag (sideways:
// within 50 degrees of the horizontal) from a scroll of the list (anything steeper). A card dragged
// more than RELEASE_DISTANCE from where it was, or tapped twice within DOUBLE_TAP, moves between
// the deck and the collection; a second finger ends a drag as a release would.
class DeckCard : public App::Dialogs::Merge::AbstractDrag,
                 public engine::IPointerClickHandler,
                 public engine::Injectable<DeckCard> {
public:
    static constexpr float DRAG_ANGLE = 50;         // degrees from the horizontal, either way
    static constexpr float RELEASE_DISTANCE = 1.3f; // world units
    static constexpr float DOUBLE_TAP = 0.75f;      // seconds between the taps
    static constexpr float SCROLL_FACTOR = 0.25f;

    // Editor fields.
    Card* normalCard = nullptr;
    engine::Image* back = nullptr; // shown for a kind without a settings row

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   Library::Audio::SoundPlayer& soundPlayer, CodeBase::Infrastructure::IGameInfoService& infoService);

    void Setup(const App::SetupsScript::WeaponSetup& setup, CardPtr cardInfo, engine::Transform* target,
               bool isBattleCollection, Action onDragCompleteSuccessfully);
    engine::GameObject& GetObject() const { return Owner(); }
    void ActivateNewCardIcon();
    // The move to the other list (see DeckUtils); fires UpdateItemsInListSignal.
    void RemoveCardFromDeck();
    const CardPtr& GetCardInfo() const { return _cardInfo; }
    bool IsOnBattleCollection() const { return _isOnBattleCollection; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void ResetCard() override {}

private:
    static constexpr float NO_CLICK = std::numeric_limits<float>::lowest();

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _infoService = nullptr;
    float _lastTimeClick = NO_CLICK;
    const App::SetupsScript::WeaponView* _weaponView = nullptr;
    CardPtr _cardInfo;
    engine::GameObject* _contentPos = nullptr;
    bool _ignoreCard = false;
    engine::Vector3 _startCardPos{};
    engine::GameObject* _cardParent = nullptr;
    bool _isOnBattleCollection = false;
    Action _onDragCompleteSuccessfully;
};
