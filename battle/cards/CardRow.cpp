/*
 * Recomputes the positions on every late update, so a card that is added, hidden or reordered
 * needs no layout call.
 */
#include "battle/cards/CardRow.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace App::Battle {

void CardRow::LateUpdate() {
    std::vector<engine::RectTransform*> row;
    for (auto* child : Owner().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) row.push_back(rect);
    // Also protects the unsigned size() - 1 below from wrapping round.
    if (row.empty()) return;
    // Four cards at spacing 160 start at -240 and go on to -80, 80 and 240.
    const float first = -spacing * static_cast<float>(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) row[i]->SetAnchoredPosition({first + spacing * static_cast<float>(i), 0});
}

} // namespace App::Battle
