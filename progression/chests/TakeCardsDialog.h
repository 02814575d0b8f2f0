#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "core/IGameInfoService.h"
#include "engine/Routine.h"
#include "engine/container/Injectable.h"
#include "engine/tween/Sequence.h"
#include "foundation/CounterUtility.h"
#include "progression/chests/ChestCardsGenerator.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class DiContainer;
class Text;
} // namespace engine
class Card;

namespace App::Chests {

class ChestAnimation;
class MovementPath;

// Opens a chest: the chest model with its lid rising, the cards generated and stored at once
// (ChestCardsGenerator; the tutorial's step OPEN_CHEST gets the starter pack), then revealed one
// by one: weapons first, then baths, each in the order produced. A card flies out along the path,
// waits for a tap (from the end of its flight) or its time-out (FADE_IN_TIME +
// TIMEOUT_AFTER_FADE after it began), turns face up and settles into
// its own place. Skip lays out the rest at once; take, or the background once laid out, closes.
// Every generated card is revealed; card i settles at finish place i (the last place when there
// are fewer).
class TakeCardsDialog : public engine::DerivedInjectable<TakeCardsDialog, Library::Dialogs::Dialog> {
public:
    static constexpr float PUNCH = 0.15f;
    static constexpr float PUNCH_TIME = 0.25f;
    static constexpr float START_SCALE = 0.1f;
    static constexpr float FLIGHT_TIME = 0.8f;
    static constexpr float FLIGHT_SCALE = 2;
    static constexpr float GROW_TIME = 0.5f;
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float TIMEOUT_AFTER_FADE = 0.5f;
    static constexpr float FLIP_WAIT = 0.7f;
    static constexpr float SETTLE_TIME = 0.3f;
    static constexpr float SETTLE_SCALE = 0.8f;
    static constexpr float SETTLE_FADE = 0.2f;

    // Editor fields.
    engine::Ref<engine::Button> take, skipButton;
    std::string cardTemplate = "Card"; // the weapon card's template
    std::string _bathCard = "Card";    // the bath card's template
    engine::Ref<engine::GameObject> parentForOpenChest;
    engine::Ref<engine::Text> _trophyCountText, _nameChestText;
    engine::Ref<engine::GameObject> _startCardPoint;
    engine::Ref<MovementPath> _path;
    std::vector<engine::Ref<engine::GameObject>> _finishPositions;
    // Handed by the dialogs container.
    const ChestSetup* _chestSetup = nullptr;

    void Construct(engine::DiContainer& container, Analytics::IAnalytics& analytics,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::CounterUtility& utility);

    void SetChestSetup(const ChestSetup& chestSetup) { _chestSetup = &chestSetup; }
    // Generates (and stores) the chest's cards, then starts the reveal.
    void Setup(ChestType type, bool isTutorial);
    void SetTimeOut() { _timeOut = true; }
    void SkipCardsAnimation();
    void ShowButtonTake();
    void AreaClick();
    void Hide() override;

    const ChestCardsGenerator* Generator() const { return _cardsGenerator.get(); }
    // Cards whose reveal has begun, and the cards shown (in flight, settled or laid out).
    int RevealedCount() const { return index; }
    const std::vector<engine::Ref<::Card>>& CardObjects() const { return _cardObjects; }
    bool IsLaidOut() const { return _laidOut; }
    engine::Vector3 FinishPosition(int i) const;

protected:
    void Start() override;

private:
    engine::Routine CreateCards();
    int GeneratedCount() const;
    // A face-down card of the i-th generated card (weapons first), under the parent.
    ::Card* CreateCard(int i, engine::GameObject& parent);
    engine::SequencePtr AppearAnim(::Card& card);
    void FinishCardAnim(int i, ::Card& card, std::function<void()> settled = {});
    void ResubscribeCloseArea();

    engine::DiContainer* _container = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    ChestType _type = ChestType::NONE;
    std::unique_ptr<ChestCardsGenerator> _cardsGenerator;
    ChestAnimation* _chestAnimation = nullptr;
    engine::RoutineHandle openedChest;
    std::vector<engine::Ref<::Card>> _cardObjects;
    int index = 0;
    bool _timeOut = false;
    bool _appeared = false; // the card in flight has reached the path's end
    bool skip = false;
    bool _isTutorial = false;
    bool _laidOut = false;
};

} // namespace App::Chests
