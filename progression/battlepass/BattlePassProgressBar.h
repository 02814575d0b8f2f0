#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

// The bar between a step's row and the next one's. The segment between rows i and i + 1 shows step
// i + 1's progress: its first half in row i's right part, its second half in row i + 1's left part.
// Row 0 never fills its left part, the last row never its right part.
class BattlePassProgressBar : public engine::Component {
public:
    // Editor fields: filled images.
    engine::Ref<engine::Image> _leftBarFilling, _rightBarFilling;

    void Setup(int index, BattlePassUtility& passUtility, const BattlePassPrizeContainer& prizeContainer);
    void SetBars();

private:
    // Step i's progress over its battles needed.
    float Ratio(int step) const;

    int _index = 0;
    BattlePassUtility* _passUtility = nullptr;
    const BattlePassPrizeContainer* _prizeContainer = nullptr;
};

} // namespace App::Dialogs::BattlePass
