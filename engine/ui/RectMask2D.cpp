/*
 * Walks up from the object's parent, so a mask on the object itself is not asked, and stops at the
 * first active mask whose rectangle leaves the point out.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 screen) {
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        auto* rect = o->GetComponent<RectTransform>();
        if (rect && !rect->ContainsScreenPoint(screen)) return false;
    }
    return true;
}

} // namespace engine
