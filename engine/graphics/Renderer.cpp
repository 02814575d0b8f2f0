/*
 * Passes real changes of visibility to the handlers, storing the flag first so that they read the
 * new value.
 */
#include "engine/graphics/Renderer.h"

#include "engine/GameObject.h"

namespace engine {

void Renderer::SetVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    for (auto* handler : Owner().GetComponents<IVisibilityHandler>()) {
        if (visible) handler->OnBecameVisible();
        else handler->OnBecameInvisible();
    }
}

} // namespace engine
