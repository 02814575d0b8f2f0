/*
 * Fades a pointer look through its icon alone; a look without an icon is left unchanged.
 */
#include "progression/tutorial/AbstractPointerVariant.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace App::Tutorial {

void AbstractPointerVariant::Fade(float alpha, float duration) {
    if (icon) engine::TweenAlpha(*icon, alpha, duration);
}

} // namespace App::Tutorial
