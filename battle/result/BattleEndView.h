#pragma once
#include <string>

#include "core/BattlePassPrizeContainer.h"
#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "core/IBattlePassState.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace App::Battle {

class ChestNotificationView;
class WinFirstChestView;
class WinView;

// The battle scene's result screen. It turns the one ShowEndBattleViewSignal of a battle into what
// the player sees and earns: a boss fight goes to the boss result dialog; a random battle gets the
// beginner page (a few first battles after the tutorial) or the normal pages with the drawn chest
// points, the money of the result (20, 5 or 2), the battle pass's progress on a win, "game_end" and
// the interstitial rule. The pages report a passed threshold or a taken chest by signals, and the
// screen shows the next page; the result's money is credited once, by the first page shown, however
// often pages are shown again.
class BattleEndView : public engine::Component, public engine::Injectable<BattleEndView> {
public:
    static constexpr int64_t INTERSTITIAL_SPACING_TICKS = 3'000'000'000; // 300 s
    static constexpr int INTERSTITIAL_WINS = 5;
    static constexpr int FIRST_WINS_TOWARD_300 = 3; // while wins are at most this, a chest needs 300
    static constexpr int FIRST_CHEST_POINTS = 300;
    static constexpr int BEGINNER_WINS = 6;
    static constexpr float PAGE_DELAY = 1;
    static constexpr const char* DESCRIPTION_VALUE = "{[VALUE]}";

    // Editor fields.
    engine::Ref<WinFirstChestView> _firstChestWinDialog;
    engine::Ref<WinFirstChestView> tutorVariant;
    engine::Ref<WinView> _winDialog;
    engine::Ref<ChestNotificationView> takeChestNotification;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    std::string _descriptionTerm; // its translation's "{[VALUE]}" receives the points
    engine::Ref<engine::Text> _descriptionTextTutor;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> x2Icon;
    engine::Ref<engine::Text> pointsX2Bonus;
    engine::Ref<engine::Text> moneyX2Bonus;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::CounterUtility& utility,
                   CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics,
                   Dialogs::BattlePass::IBattlePassState& battlePassUtility,
                   Library::Dialogs::DialogsContainer* container, const Chests::ChestSetup& chestSetup,
                   const Dialogs::BattlePass::BattlePassPrizeContainer* prizeContainer, Ads::AdsHelper* ads);

    // ShowEndBattleViewSignal: the first one of the battle only.
    void Setup(const Signals::ShowEndBattleViewSignal& signal);
    void SetupBossBattleEndView(bool isPlayerWin, bool isEnemyWin);
    void SetupRandomBattleEndView(bool isPlayerWin, bool isEnemyWin);
    void SetupBattleEndView(bool isPlayerWin, bool isEnemyWin);
    void SetupBattleEndViewForBeginners(bool isPlayerWin, bool isEnemyWin);
    void SetupDialogInformation(float points, int nextChestPoints, Chests::ChestType nextChest);
    void SetupDialogInformationForBeginner(float points, int nextChestPoints, Chests::ChestType nextChest);
    void UpdateDialog();
    void ResetChestProgress();
    void ShowTakeChestNotification(const Signals::ChestNotificationSignal& signal);
    void SetupX2RewardState(bool active);
    void HideX2RewardState() { SetupX2RewardState(false); }
    void Interstitial();
    void DisablePanel();

    float Points() const { return points; }
    float Money() const { return money; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A tutorial battle won before its last step has passed moves the tutorial to the battle's end.
    void EndTheTutorialBattle();
    enum class Outcome { Win, Loss, Draw };
    static Outcome OutcomeOf(bool isPlayerWin, bool isEnemyWin);
    // Title, pass progress on a win and "game_end" (not after the tutorial battle).
    void ShowOutcome(Outcome outcome);
    void AppendPassProgress();
    void ShowPanelThen(std::function<void()> setup);
    std::string ChestIcon(Chests::ChestType type) const;
    int PointsToGet(Chests::ChestType type) const;
    int Wins() const;
    // Whether this showing of a page credits the money: only the first of the result.
    bool TakeMoneyTurn();

    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    Dialogs::BattlePass::IBattlePassState* _battlePassUtility = nullptr;
    Library::Dialogs::DialogsContainer* container = nullptr;
    const Chests::ChestSetup* _chestSetup = nullptr;
    const Dialogs::BattlePass::BattlePassPrizeContainer* _prizeContainer = nullptr;
    Ads::AdsHelper* ads = nullptr;
    float points = 0;
    float money = 0;
    bool _shown = false;
    bool _moneyPaid = false;
    int _close = -1;
    engine::SignalSubscription _showEnd, _update, _reset, _notification, _hideX2;
};

} // namespace App::Battle
