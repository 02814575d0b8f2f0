/*
 * Reports the colliders under a screen point to the event system, one hit for each collider, while
 * the component is enabled.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace engine {

void Physics2DRaycaster::OnEnable() { EventSystem::Current().AddRaycaster(*this); }
void Physics2DRaycaster::OnDisable() { EventSystem::Current().RemoveRaycaster(*this); }

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const {
    const auto* camera = GetComponent<Camera>();
    // With neither a function nor a camera, (500, 300) on an 800 by 600 screen maps to (100, 0).
    const Vector2 world = ScreenToWorld ? ScreenToWorld(screen)
                          : camera      ? camera->ScreenToWorldPoint(screen).XY()
                                        : screen - Screen::Get().Size() / 2;
    // Radius 0 tests the point itself but, unlike OverlapPoint, returns all the colliders there.
    for (Collider2D* collider : Physics2D::OverlapCircleAll(world, 0, eventMask)) {
        RaycastResult hit;
        hit.gameObject = collider->GetGameObject();
        hit.screenPosition = screen;
        hit.priority = PRIORITY;
        hits.push_back(hit);
    }
}

} // namespace engine
