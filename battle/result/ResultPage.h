#pragma once
#include <string>

#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "services/analytics/AmplitudeProperties.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace App::Battle {

// What the win pages of the result screen share: the chest-point bar with its counter of collected
// and needed points, the money text, the buttons that end the result screen by entering a scene,
// and a granted chest's flight off the page. A page's tweens are its own (targeted at the page), so
// killing them at a threshold stops only this page's counter and bar.
class ResultPage : public engine::DerivedInjectable<ResultPage, Library::Dialogs::Dialog> {
public:
    static constexpr const char* MAIN = "Main";
    static constexpr const char* BattleScene = "BattleScene";
    static constexpr float BAR_DURATION = 1;
    static constexpr float BUTTON_FADE = 0.5f;

    // Editor fields.
    engine::Ref<engine::Slider> _pointsBar;
    engine::Ref<engine::Image> _nextChestImage;
    engine::Ref<engine::Text> _counterText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> back; // may be absent
    engine::Ref<engine::RectTransform> _parentDialog;
    engine::Ref<engine::RectTransform> _finishIcon;

    void Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                   CodeBase::Infrastructure::CounterUtility& counterUtility, Analytics::IAnalytics& analytics);

    // The x2 reward doubles a result while its stored end time lies ahead: the stored flag alone is
    // corrected only when the garage shows, so it may outlive the period.
    static bool X2RewardInForce(CodeBase::Infrastructure::IDataService& dataService);
    // value / max, and 0 for a maximum of 0 or less.
    static float Ratio(float value, float max) { return max > 0 ? value / max : 0; }
    // A value as a whole number, truncated toward zero.
    static std::string WholeText(float value);
    // "<color=#C7A72C>{collected}</color>/{threshold}", the collected value truncated.
    static std::string CounterText(float collected, int threshold);

    float PointsPercentStart() const { return _pointsPercentStart; }
    float PointsPercentEnd() const { return _pointsPercentEnd; }
    int PointsToUpgrade() const { return _pointsToUpgrade; }

protected:
    // Bar set-up: from (currentPoints - points) / maxPoints at once to currentPoints / maxPoints over
    // 1 s.
    void SetupBar(float points, float maxPoints, float currentPoints);
    void WriteCounter(float collected);
    // Counts a value from `from` to `to` over 1 s after `delay`, calling `step` with each value, then
    // `done`.
    void CountPoints(float from, float to, float delay, std::function<void(float)> step, std::function<void()> done);
    // Stops this page's counter and bar, and nothing else.
    void KillOwnTweens();
    // Shows the button and fades its image in.
    void ShowButton(engine::Button* button);
    // The granted chest's picture leaves the page for the result screen's root, grows, and flies to
    // the finish icon while it shrinks to nothing; then it is destroyed.
    void TakeChestAnimation(engine::Image* chest, bool placeAtOrigin);
    void GrantChest(Chests::ChestType type);
    void SendClose(Analytics::AmplitudePlacementProperty source);
    void SendStartBattle();
    // Enters the scene through the level-loading state (nothing without a state machine).
    void EnterScene(const std::string& sceneName);
    // Hides the result screen's root, then enters the scene.
    void TransferToScene(const std::string& sceneName);
    // Adds the money to DEFAULT_MONEY (doubled while the x2 reward is in force when asked).
    void CreditMoney(float money, bool doubled);

    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    float _pointsPercentStart = 0;
    float _pointsPercentEnd = 0;
    int _pointsToUpgrade = 0;
};

} // namespace App::Battle
