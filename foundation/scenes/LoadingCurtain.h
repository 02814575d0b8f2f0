#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/runtime/Action.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

namespace CodeBase::Infrastructure {

// The full-screen overlay that covers every scene change; it lives as long as the process.
// Show fades it in (0.035 of opacity a frame) and plays the logo's pulse and the highlight's sweep;
// once fully opaque it raises the shown event (inside Show when it already is). Hide and HideLetters
// fade it out (0.025 a frame) and then deactivate its object. A new Show, Hide or HideLetters stops
// the running fade and goes on from the current opacity. The garage's OpenCurtainSignal hides it.
// The animations, once started, run on; a later Show leaves them running.
class LoadingCurtain : public engine::Component, public engine::Injectable<LoadingCurtain> {
public:
    using Callback = std::function<void()>;

    static constexpr float FADE_IN_STEP = 0.035f;
    static constexpr float FADE_OUT_STEP = 0.025f;

    // Editor fields, set by the template.
    engine::CanvasGroup* Curtain = nullptr; // its alpha is the curtain's opacity
    engine::Image* logo = nullptr;
    engine::Image* blick = nullptr;
    engine::RectTransform* blickTr = nullptr;
    engine::RectTransform* endObjectForBlick = nullptr; // where the highlight travels to

    void Construct(engine::SignalBus& signalBus);

    void Show();
    // Fades out, deactivates the object, then calls `callback`. On a curtain that is not shown
    // (its group inactive or disabled) nothing happens and nothing is called back.
    void Hide(Callback callback);
    // Fades out without a callback; on an inactive curtain nothing happens.
    void HideLetters();

    LoadingCurtain& SubscribeCurtainShowListener(Action listener);
    // Takes back the last subscription of an equal action.
    LoadingCurtain& UnsubscribeCurtainShowListener(const Action& listener);

protected:
    void Awake() override;
    void Start() override;

private:
    void StopFade();
    void StartLoadingAnimations();
    engine::Routine DoFadeOut();
    engine::Routine DoFadeIn(Callback callback);
    void RaiseCurtainShowed();

    std::vector<Action> OnCurtainShowed;
    engine::RoutineHandle _fadeRoutine;
    const engine::WaitForSeconds _waitForFade{0.001f};
    engine::TweenPtr _logoPulse;
    engine::SequencePtr _sequence;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace CodeBase::Infrastructure
