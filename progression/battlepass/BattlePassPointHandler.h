#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

// A step's numbered badge (1-based): the open look once the step is complete.
class BattlePassPointHandler : public engine::Component {
public:
    // Editor fields.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountTextView;
    std::string openClaimedPoint, nonOpen; // sprites
    engine::Color openClaimedColor{}, nonOpenColor{};

    void Setup(int itemIndex, BattlePassUtility& passUtility);
    // Nothing before Setup.
    void UpdateView();

private:
    int _itemIndex = 0;
    BattlePassUtility* _passUtils = nullptr;
};

} // namespace App::Dialogs::BattlePass
