/*
 * Walks the loaded scenes' objects depth first and appends a hit for each object that takes the
 * touch at the point. One Walk serves the whole call, so its depth counter runs on from scene to
 * scene, and the hits come out in walking order, not sorted by canvas order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Walk {
    Vector2 screen;
    std::vector<RaycastResult>& hits;
    int depth = 0;

    bool Hits(const GameObject& object) const {
        auto* rect = object.GetComponent<RectTransform>();
        return rect && rect->ContainsScreenPoint(screen) && CanvasGroup::EffectiveBlocksRaycasts(object) &&
               RectMask2D::PassesMasks(object, screen);
    }

    void Visit(GameObject& object, const Canvas* sorting) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        if (auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;
            // The outermost canvas sets the sort order until a nested one overrides it. `sorting`
            // is passed by value, so an override ends with its subtree.
            if (!sorting || canvas->OverrideSorting()) sorting = canvas;
        }
        if (sorting) {
            bool hit = false;
            for (auto* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->Enabled()) continue;
                // Each enabled graphic raises the depth, target or not, but an object is reported
                // once, at its first graphic that accepts the point.
                ++depth;
                if (!hit && graphic->RaycastTarget() && Hits(object) && graphic->IsRaycastLocationValid(screen)) {
                    hits.push_back({&object, screen, 0, sorting->SortOrder(), depth});
                    hit = true;
                }
            }
        }
        for (auto* child : object.Children()) Visit(*child, sorting);
    }
};

} // namespace

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const {
    Walk walk{screen, hits};
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) walk.Visit(*root, nullptr);
}

} // namespace engine
