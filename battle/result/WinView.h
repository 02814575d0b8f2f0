#pragma once
#include "battle/result/ResultPage.h"

namespace App::Battle {

// The result page with the bar toward the next chest of the "NextChest" cycle. At the threshold of a
// chest other than GIGA the surplus carries over and the result screen steps the cycle and shows the
// page again; at the GIGA threshold the GIGA is granted and the cycle restarts. While the next chest
// is MEGA or GIGA, the take button replaces ok: it grants the previous chest now and gives up the
// progress toward the next. Its four buttons are bound while it is enabled.
class WinView : public ResultPage {
public:
    static constexpr float COUNT_DELAY = 0.5f;

    // Editor fields.
    engine::Ref<engine::Image> _prevChestImage, _buttonIcon;
    engine::Ref<engine::Button> _takeButton, _battleButton;
    engine::Ref<engine::Text> moneyBonusX2;

    // The money is credited unless `payMoney` is false (the page is shown again within one result).
    void Setup(float points, float maxPoints, float currentPoints, const std::string& prevSprite,
               const std::string& nextSprite, float money, bool payMoney = true);

    void TakeChest();
    void StartBattle();
    void GoToMainScene();
    void Back();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setter(float i);
    void ActivateButtons();

    int _take = -1, _battle = -1, _ok = -1, _back = -1;
};

} // namespace App::Battle
