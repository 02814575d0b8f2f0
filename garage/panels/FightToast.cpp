/*
 * Plays the toast as one run of tweens that cleans up after itself, so it can be shown again.
 */
#include "garage/panels/FightToast.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace Library::CanvasNamespace {

void PlayFightToast(engine::GameObject& toast, engine::Text& toastText) {
    // Tweens of an earlier toast go first, or its fade would hide the new one too soon.
    engine::KillTweens(&toast.GetTransform());
    engine::KillTweens(&toastText);
    toast.SetActive(true);
    engine::TweenScale(toast.GetTransform(), 1.2f, 2);
    auto fade = engine::TweenAlpha(toastText, 0, 1.2f);
    fade->SetDelay(3);
    // The callback runs 4.2 s after the call (3 s delay, 1.2 s fade), and by then the screen may
    // have closed; the Refs let it skip objects that are gone.
    fade->OnComplete([toast = engine::Ref<engine::GameObject>(&toast), text = engine::Ref<engine::Text>(&toastText)] {
        if (toast) {
            toast->SetActive(false);
            toast->GetTransform().SetLocalScale({0, 0, 0});
        }
        if (text) {
            engine::Color colour = text->GetColor();
            colour.a = 1;
            text->SetColor(colour);
        }
    });
}

} // namespace Library::CanvasNamespace
