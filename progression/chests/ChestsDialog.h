#pragma once
#include <string>

#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace App::Chests {

class ChestHandler;

// The dialog of one placed chest, or of the daily chest: its name, card count and premium price,
// and, while it waits, the countdown to its stored ready time with a rewarded video that takes 30
// minutes off and a button that opens it for premium money. When it is ready the open button
// shows. Opening empties the slot, restarts the chest's wait and hands over to the opening dialog,
// all in one write batch with the generated cards, so a crash never loses a chest without its
// cards nor gives them twice.
//
// The premium button charges what it shows: the kind's trophyCost of premium money, and it is
// enabled only while the player has that much (and at least PREMIUM_MINIMUM).
class ChestsDialog : public engine::DerivedInjectable<ChestsDialog, Library::Dialogs::Dialog> {
public:
    static constexpr float PREMIUM_MINIMUM = 5;
    static constexpr float PUNCH = 0.1f;
    static constexpr float PUNCH_TIME = 0.2f;
    static constexpr engine::Color NOT_AFFORDABLE{1, 0, 0, 1};

    // Editor fields.
    engine::Ref<engine::GameObject> _chestObjectParent;
    engine::Ref<engine::Text> _chestName, _trophyCount, _chestCost, _openTimer;
    engine::Ref<Library::Timers::CountdownTimer> _timer;
    engine::Ref<engine::GameObject> openView;
    engine::Ref<engine::Button> wait, forPremMoney, open;

    // The ads helper is optional: without it the video button does nothing.
    void Construct(const ChestSetup& chestSetup, CodeBase::Infrastructure::CounterUtility& utility,
                   Analytics::IAnalytics& analytics, Library::Dialogs::DialogsContainer& dialogsContainer,
                   Ads::AdsHelper* adsHelper);

    // Fills and activates the dialog (the container hands it over inactive).
    void Setup(bool canOpen, ChestHandler& chestHandler, bool isTutorial);
    void StartTimer();
    void ChangeState(bool canOpen);
    void Open() { OpenChest(); }
    void OpenByPremMoney();
    void OpenChest();
    // After the "chest_timer" video: 30 minutes off the stored ready time.
    void WaitUntilOpen();
    void AreaClick();

    bool CanOpen() const { return canOpen; }
    // "<count> " + the translation of "TROPHIES" below 5, of "TROPHIES_MORE__THAN_4" from 5 on.
    static std::string SetTrophiesCountText(int count);
    // Enough premium money for the kind's price (and the minimum).
    static bool CanPayPremium(float premiumMoney, int trophyCost);

protected:
    void Start() override;

private:
    void SetupButton(engine::Button* button, std::function<void()> action);
    int TrophyCost() const;

    const ChestSetup* _chestSetup = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Ads::AdsHelper* _adsHelper = nullptr;
    engine::Ref<ChestHandler> _chestHandler;
    bool canOpen = false;
    bool isTutorial = false;
    bool _opened = false;
};

} // namespace App::Chests
