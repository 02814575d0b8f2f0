/*
 * Works out the combined settings of the groups above an object by one shared walk up the parents.
 * Each visitor returns whether to go on: alpha needs the whole chain, while the two switches end
 * at the first group that is off.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Noted rather than returned at once, so that further groups on the same object still
            // count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.5 give 0.25; with no group the result stays 1.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // With no enabled group the result stays true.
        result = g.Interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        result = g.BlocksRaycasts();
        return result;
    });
    return result;
}

} // namespace engine
