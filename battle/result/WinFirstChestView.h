#pragma once
#include <optional>
#include <string>

#include "battle/result/ResultPage.h"

namespace App::Battle {

// The result page for the first chest of a cycle. It serves three uses: after the tutorial battle
// (a bar only, both buttons lead to "Main"), the first-chest page (the bar toward the MINI chest,
// the battle's money credited, a chest granted at the threshold) and the beginner page (won battles
// counted toward a chest in "WinCountForBeginner", a fixed 20 money). Its buttons are bound anew by
// each set-up, so a page set up again answers each press once.
class WinFirstChestView : public ResultPage {
public:
    static constexpr const char* WIN_COUNT_FOR_BEGINNER = "WinCountForBeginner";
    static constexpr float BEGINNER_MONEY = 20;
    static constexpr float COUNT_DELAY = 0.3f;

    // Editor fields.
    engine::Ref<engine::Button> _battle;
    engine::Ref<engine::RectTransform> _description;
    engine::Ref<engine::Text> x2BonusMoney;

    // The page after the tutorial battle.
    void Setup(float points, float maxPoints, float currentPoints);
    // The first-chest page. The money is credited unless `payMoney` is false (the result screen
    // shows the page again within one result).
    void Setup(float points, float maxPoints, float currentPoints, float money, bool payMoney = true);
    // The beginner page; currentPoints is not read (the stored count is).
    void SetupForBeginners(float points, float maxPoints, float currentPoints, const std::string& nextSprite,
                           Chests::ChestType nextChest, bool payMoney = true);
    void TransferToMainScene(const std::string& sceneName) { TransferToScene(sceneName); }

private:
    void Setter(float i);
    void SetterForBeginners(float i);
    void ActivateButtons();
    void Bind(engine::Button* button, std::function<void()> action);
    void BindLeaving();

    Chests::ChestType _nextChest = Chests::ChestType::NONE;
    std::optional<std::string> _x2BonusText; // the editor's text, before the money is appended
};

} // namespace App::Battle
