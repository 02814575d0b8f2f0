/*
 * Fades one canvas group in and out and loops two animations on top of it. Show, Hide and
 * HideLetters each stop the stored fade before they store a new one, so two fades never pull on
 * the same alpha. DoFadeOut raises the alpha and then tells the listeners; DoFadeIn lowers it,
 * deactivates the object and then calls back.
 */
#include "foundation/scenes/LoadingCurtain.h"

#include <algorithm>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase::Infrastructure {

void LoadingCurtain::Construct(engine::SignalBus& signalBus) { _signalBus = &signalBus; }

// Marked at creation, before the container gives the curtain anything: through the engine.
void LoadingCurtain::Awake() { engine::SceneManager::Get().DontDestroyOnLoad(&Owner()); }

void LoadingCurtain::Start() {
    // For the whole process: the curtain is never destroyed.
    if (_signalBus) _signalBus->Subscribe<App::Signals::OpenCurtainSignal>(*this, [this] { HideLetters(); });
    else engine::Log::Error("LoadingCurtain was not made through the container: OpenCurtainSignal will not hide it");
    Curtain->SetAlpha(1);
}

void LoadingCurtain::Show() {
    StopFade();
    // Must come before StartRoutine, since an inactive object runs no routine.
    Owner().SetActive(true);
    _fadeRoutine = StartRoutine(DoFadeOut());
    StartLoadingAnimations();
}

void LoadingCurtain::Hide(Callback callback) {
    if (!Curtain->IsActiveAndEnabled()) return;
    StopFade();
    // The callback lives in the routine: if a later call stops this fade, it is dropped without
    // being called.
    _fadeRoutine = StartRoutine(DoFadeIn(std::move(callback)));
}

void LoadingCurtain::HideLetters() {
    StopFade();
    // The engine runs no routine on an inactive object: the curtain is hidden already.
    if (Owner().ActiveInHierarchy()) _fadeRoutine = StartRoutine(DoFadeIn({}));
}

LoadingCurtain& LoadingCurtain::SubscribeCurtainShowListener(Action listener) {
    OnCurtainShowed.push_back(std::move(listener));
    return *this;
}

LoadingCurtain& LoadingCurtain::UnsubscribeCurtainShowListener(const Action& listener) {
    auto last = std::find(OnCurtainShowed.rbegin(), OnCurtainShowed.rend(), listener);
    // `base()` of a reverse iterator points one element further on, hence the `next`. Removing a
    // from [a, b, a] finds index 2, and `next(found).base()` is index 2 again.
    if (last != OnCurtainShowed.rend()) OnCurtainShowed.erase(std::next(last).base());
    return *this;
}

void LoadingCurtain::StopFade() {
    StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
}

void LoadingCurtain::StartLoadingAnimations() {
    if (!_logoPulse || !_logoPulse->IsActive()) {
        _logoPulse = engine::TweenScale(logo->GetTransform(), 1.0f, 0.8f);
        _logoPulse->SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (!_sequence || !_sequence->IsActive()) {
        auto sweep = engine::TweenAnchoredPosition(*blickTr, endObjectForBlick->AnchoredPosition(), 2.0f);
        sweep->SetEase(engine::Ease::Linear);
        _sequence = engine::MakeSequence();
        // The three tweens run side by side: the alpha is done after 0.6 s, while the scale and
        // the sweep set the length of a pass at 2 s.
        _sequence->Append(engine::TweenAlpha(*blick, 1.0f, 0.6f))
            .Join(engine::TweenScale(blick->GetTransform(), 0.68f, 2.0f))
            .Join(sweep);
        _sequence->SetLoops(-1, engine::LoopType::Restart);
    }
}

engine::Routine LoadingCurtain::DoFadeOut() {
    Owner().SetActive(true);
    // From 0 this takes 29 steps: 28 reach 0.98 and the 29th passes 1. At 60 frames a second that
    // is about half a second; a lower frame rate makes it longer.
    while (Curtain->Alpha() < 1) {
        Curtain->SetAlpha(Curtain->Alpha() + FADE_IN_STEP);
        co_await _waitForFade;
    }
    RaiseCurtainShowed();
}

engine::Routine LoadingCurtain::DoFadeIn(Callback callback) {
    // From 1 this takes about 40 steps of 0.025.
    while (Curtain->Alpha() > 0) {
        Curtain->SetAlpha(Curtain->Alpha() - FADE_OUT_STEP);
        co_await _waitForFade;
    }
    Owner().SetActive(false);
    if (callback) callback();
}

void LoadingCurtain::RaiseCurtainShowed() {
    // Over a copy: a listener may take itself off.
    const std::vector<Action> listeners = OnCurtainShowed;
    // A listener removed by an earlier one is still called in this round, and one added waits for
    // the next.
    for (const auto& listener : listeners) listener();
}

} // namespace CodeBase::Infrastructure
