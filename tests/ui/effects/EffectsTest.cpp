/*
 * Builds small scenes in code, attaches effect components, advances the engine by a chosen time
 * and compares alpha, position, rotation or active state. Many tests use frames of 0.05 s and
 * place their checks just before or after a moment at which the effect should change. Components
 * that act on being enabled are added to an inactive object, given their fields and only then
 * activated. Each test creates its own engine before its objects, so no scene carries over from
 * one to the next.
 */
#include <gtest/gtest.h>

#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/container/SignalBus.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraVisibility.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "sdk/weather/RainEffect.h"
#include "ui/effects/AnimationPlayers.h"
#include "ui/effects/BecameVisibleInvisible.h"
#include "ui/effects/CameraEffect.h"
#include "ui/effects/DropsActivator.h"
#include "ui/effects/DynamicParticle.h"
#include "ui/effects/EyesAnimation.h"
#include "ui/effects/LampAnimHandler.h"
#include "ui/effects/SecretToiletLoverController.h"
#include "ui/effects/VorrItemsDOFader.h"
#include "ui/effects/WeatherSetup.h"
#include "ui/effects/Winking.h"
#include "ui/effects/YoYoEffect.h"

using namespace Library::Effects;

namespace {

// Frames of 1/20 s keep the timings easy to count.
engine::Engine::Settings Frames() {
    // Only the frame time differs from the defaults: 0.2 s is 4 frames and 1.8 s is 36.
    engine::Engine::Settings settings;
    settings.frameTime = 0.05f;
    return settings;
}

} // namespace

TEST(VorrItemsDOFader, SpritesAndSkeletonsFadeAfterTheDelayTheLineAtOnce) {
    engine::Engine engine(Frames());
    auto* vorr = engine::GameObject::Create("Vorr");
    auto* sprite = engine::GameObject::Create("Gun", vorr)->AddComponent<engine::SpriteRenderer>();
    auto* skeleton = engine::GameObject::Create("Body", vorr)->AddComponent<engine::SkeletonAnimation>();
    auto* line = engine::GameObject::Create("Hose", vorr)->AddComponent<engine::LineRenderer>();
    auto* fader = vorr->AddComponent<VorrItemsDOFader>();
    // Target alpha 0.35, duration 1.5 s, delay 0.25 s: the fade runs from 0.25 s to 1.75 s after
    // the call.
    fader->DOFadeVorr(0.35f, 1.5f, 0.25f);
    EXPECT_FLOAT_EQ(line->startColor.a, 0.35f);
    EXPECT_FLOAT_EQ(line->endColor.a, 0.35f);
    // 0.2 s is still within the delay, so the sprite keeps its full alpha.
    engine.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    // At 1.2 s the fade is 0.95 s in: it has begun but not reached its target.
    engine.RunSeconds(1.0f);
    EXPECT_GT(sprite->color.a, 0.35f);
    EXPECT_LT(skeleton->skeletonColor.a, 1);
    engine.RunSeconds(0.6f); // 1.8 s after the call
    EXPECT_FLOAT_EQ(sprite->color.a, 0.35f);
    EXPECT_FLOAT_EQ(skeleton->skeletonColor.a, 0.35f);

    engine::GameObject::Destroy(sprite->GetGameObject());
    // Lets the destruction complete, so that the next fade meets a part that no longer exists.
    engine.RunFrames(2);
    EXPECT_NO_THROW(fader->DOFadeVorr(1, 0.5f, 0)); // a destroyed part is left out

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<VorrItemsDOFader>();
    EXPECT_NO_THROW(bare->DOFadeVorr(0, 1, 0)); // nothing to fade
}

TEST(CameraEffect, DrawsThroughItsMaterialOnceAnimatedAndSlidesAfterTheGivenDelay) {
    engine::Engine engine(Frames());
    auto* object = engine::RectTransform::Create("Effect");
    // A start other than zero shows that the slide returns to where the object was and not to the
    // origin.
    object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({12, 3});
    auto* camera = object->AddComponent<engine::Camera>();
    auto* effect = object->AddComponent<CameraEffect>();
    effect->_targetMat = "Wavy";
    // Having a material is not enough: before Animate the camera draws without it.
    EXPECT_TRUE(camera->Render().materials.empty());
    effect->Animate(0.5f);
    EXPECT_EQ(camera->Render().materials, (std::vector<std::string>{"Wavy"}));
    auto x = [&] { return object->GetComponent<engine::RectTransform>()->AnchoredPosition().x; };
    // 0.45 s is one frame short of the 0.5 s delay, so the object has not moved.
    engine.RunSeconds(0.45f);
    EXPECT_FLOAT_EQ(x(), 12); // not yet
    // 1.45 s after the call the slide is under way, which puts x above its start.
    engine.RunSeconds(1.0f);
    EXPECT_GT(x(), 12);
    engine.RunSeconds(1.2f); // the slide has ended: back at once
    EXPECT_FLOAT_EQ(x(), 12);
    // Only the movement ends; the effect goes on drawing through its material.
    EXPECT_TRUE(effect->_render);
}

TEST(YoYoEffect, DisabledMidRiseItKeepsItsHeightAndScaleOneAndBobsAroundItAgain) {
    engine::Engine engine(Frames());
    auto* object = engine::GameObject::Create("Bobbing");
    // Inactive while the fields are set, so the motion starts with these values and not with the
    // defaults.
    object->SetActive(false);
    auto* yoyo = object->AddComponent<YoYoEffect>();
    yoyo->_amplitude = 1;
    yoyo->_duration = 1;
    yoyo->_easeMove = engine::Ease::Linear;
    yoyo->_withScale = true;
    yoyo->_maxScale = 2;
    object->SetActive(true);
    // Half of a one-second linear rise of 1 is about 0.5; the bounds of 0.2 and 0.8 leave room for
    // a few frames.
    engine.RunSeconds(0.5f);
    const float height = object->GetTransform().Position().y;
    EXPECT_GT(height, 0.2f);
    EXPECT_LT(height, 0.8f);
    yoyo->SetEnabled(false);
    EXPECT_EQ(object->GetTransform().LocalScale(), engine::Vector3::One());
    // A whole second without movement shows that disabling has stopped the motion rather than
    // hidden it.
    engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, height);
    yoyo->SetEnabled(true);
    // The new rise starts from the kept height: if it stopped at 0.5, the top is now near 1.5. The
    // extra 0.05 s is one frame, and the tolerance of 0.1 equals two frames of this linear motion.
    engine.RunSeconds(1.05f);
    EXPECT_NEAR(object->GetTransform().Position().y, height + 1, 0.1f);
    engine.RunSeconds(1);
    EXPECT_NEAR(object->GetTransform().Position().y, height, 0.1f); // yo-yo: back down
}

TEST(Winking, BlinksWhileEnabledAndIsFullyShownOtherwiseHoweverOftenSwitched) {
    engine::Engine engine(Frames());
    auto* object = engine::GameObject::Create("Wink");
    auto* image = object->AddComponent<engine::Image>();
    auto* wink = object->AddComponent<Winking>();
    EXPECT_TRUE(wink->IsActive());
    // 0.75 s brings the blink close to its lowest alpha, 0.2.
    engine.RunSeconds(0.75f);
    EXPECT_NEAR(image->GetColor().a, 0.2f, 0.02f);
    object->SetActive(false);
    EXPECT_FALSE(wink->IsActive());
    // Stopping restores full alpha at once, even though the blink was near its darkest.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    // Disabled while the object is inactive, so activating the object alone must not restart the
    // blink.
    wink->SetEnabled(false);
    object->SetActive(true); // still disabled: no blinking
    EXPECT_FALSE(wink->IsActive());
    wink->SetEnabled(true);
    EXPECT_TRUE(wink->IsActive());
    engine.RunSeconds(0.4f);
    EXPECT_LT(image->GetColor().a, 0.9f);
}

TEST(DynamicParticle, ShowsCalmEffectsByTheSignalAndListensAgainWhenEnabledAgain) {
    engine::Engine engine(Frames());
    engine::SignalBus bus;
    // The bus here is a local one, so the signal is declared by hand before the component is given
    // the bus.
    bus.DeclareSignal<App::Signals::MoveEffectSignal>();
    auto* object = engine::GameObject::Create("Particles");
    object->GetTransform().SetLocalScale({2, 2, 1});
    auto* calm = engine::GameObject::Create("Calm", object);
    calm->SetActive(false);
    auto* particle = object->AddComponent<DynamicParticle>();
    particle->calmEffects = calm;
    // Called directly, as no container takes part in this test. It comes before the first step, in
    // which the component starts.
    particle->Construct(bus);
    engine.Step();
    EXPECT_TRUE(calm->ActiveSelf());
    // The calm effect takes the local scale of the object carrying the component: 2, 2, 1 instead
    // of 1, 1, 1.
    EXPECT_EQ(calm->GetTransform().LocalScale(), engine::Vector3(2, 2, 1));

    bus.Fire(App::Signals::MoveEffectSignal{false});
    EXPECT_FALSE(calm->ActiveSelf());
    bus.Fire(App::Signals::MoveEffectSignal{true});
    EXPECT_TRUE(calm->ActiveSelf());
    particle->SetEnabled(false);
    // Fired while the component is disabled: hiding is not carried out, so the effect stays on.
    bus.Fire(App::Signals::MoveEffectSignal{false});
    EXPECT_TRUE(calm->ActiveSelf());
    particle->SetEnabled(true);
    // The same signal works again, which shows that enabling has renewed the subscription. The
    // signal missed meanwhile was not made up for, so this one does the hiding.
    bus.Fire(App::Signals::MoveEffectSignal{false});
    EXPECT_FALSE(calm->ActiveSelf());
}

TEST(DropsActivator, PlaysItsEffectWhenEnabled) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Drops");
    object->SetActive(false);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    // The field is set while the object is inactive, because the effect is played at the moment of
    // enabling.
    object->AddComponent<DropsActivator>()->effect = effect;
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying());
    // Added to an active object with no effect set, so enabling must tolerate a null pointer.
    engine::GameObject::Create("NoEffect")->AddComponent<DropsActivator>(); // nothing to play
}

// Repeats the random choice often enough to judge its rate, and checks the intensities on the
// rainy starts only.
TEST(WeatherSetup, RainsInAboutFourStartsOfTen) {
    engine::Engine engine;
    int rainy = 0;
    constexpr int STARTS = 2000;
    for (int i = 0; i < STARTS; ++i) {
        auto* scene = engine::GameObject::Create("Weather");
        scene->SetActive(false);
        auto* rainObject = engine::GameObject::Create("Rain", scene);
        // Starts inactive, so being active later can only mean that the set-up chose rain.
        rainObject->SetActive(false);
        auto* rain = rainObject->AddComponent<sdk::RainEffect>();
        scene->AddComponent<WeatherSetup>()->rain = rain;
        scene->SetActive(true);
        if (!rainObject->ActiveSelf()) continue;
        ++rainy;
        EXPECT_FLOAT_EQ(rain->MasterIntensity(), 1);
        EXPECT_FLOAT_EQ(rain->LightningIntensity(), 1);
        EXPECT_GE(rain->FogIntensity(), 0);
        EXPECT_LE(rain->FogIntensity(), 1);
    }
    // With a chance of 0.4 about 800 of the 2000 starts are rainy, and 720 to 880 pass. The
    // standard deviation is about 0.011, so the margin is more than three and a half times that.
    EXPECT_NEAR(rainy / static_cast<double>(STARTS), 0.4, 0.04);
}

TEST(LampAnimHandler, SwingsBetweenItsAnglesAndFlickersForever) {
    engine::Engine engine(Frames());
    auto* lamp = engine::GameObject::Create("Lamp");
    auto* sprite = lamp->AddComponent<engine::SpriteRenderer>();
    auto* handler = lamp->AddComponent<LampAnimHandler>();
    handler->_renderer = sprite;
    engine.Step(); // the swing starts at -8 and has played one frame
    EXPECT_NEAR(lamp->GetTransform().LocalRotation(), -8, 0.05f);
    // 4.95 s after the start, one frame before the first turn at 5 s, the lamp is almost at its
    // other end.
    engine.RunSeconds(4.9f); // just before each turn
    EXPECT_NEAR(lamp->GetTransform().LocalRotation(), 8, 0.05f);
    // Five seconds later, at 9.95 s, it is one frame short of having swung back.
    engine.RunSeconds(5);
    EXPECT_NEAR(lamp->GetTransform().LocalRotation(), -8, 0.05f);
    float lowest = 1;
    for (int i = 0; i < 80; ++i) { // 4 s: at least one pause of at most 3 s and a flicker
        engine.Step();
        // The lowest alpha over all frames is kept, since a flicker is brief and a single sample
        // could miss it.
        lowest = std::min(lowest, sprite->color.a);
    }
    EXPECT_LT(lowest, 0.5f);
}

TEST(SecretToiletLoverController, WaitsWalksToTheTargetAndJumpsBack) {
    engine::Engine engine(Frames());
    auto* target = engine::GameObject::Create("Toilet");
    target->GetTransform().SetPosition({6, 0, 0});
    auto* figure = engine::GameObject::Create("Figure");
    figure->AddComponent<SecretToiletLoverController>()->target = target;
    engine.Step();
    target->GetTransform().SetPosition({100, 0, 0}); // the point is taken at the start
    // After 2.35 s in all the figure is still waiting at its start.
    engine.RunSeconds(2.3f);
    EXPECT_FLOAT_EQ(figure->GetTransform().Position().x, 0);
    // At 8.45 s it has arrived at 6, the target's position at the start, and not at 100, where the
    // target is now.
    engine.RunSeconds(6.1f);
    EXPECT_NEAR(figure->GetTransform().Position().x, 6, 0.01f);
    // The return is a jump and not a walk back: within 0.2 s the figure is at 0 again.
    engine.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(figure->GetTransform().Position().x, 0);
}

// Covers several small components in one engine with default frames; the parts use separate
// objects and do not depend on one another.
TEST(DecorAnimations, EyesPlayersAndVisibilitySwitches) {
    engine::Engine engine;
    auto* eyes = engine::GameObject::Create("Eyes");
    auto* animator = eyes->AddComponent<engine::Animator>();
    eyes->AddComponent<EyesAnimation>()->SetAnim(true);
    EXPECT_TRUE(animator->GetBool("Fight"));
    // The public constant must equal the animator's hash of the parameter name, as callers may use
    // either.
    EXPECT_EQ(EyesAnimation::Fight, engine::Animator::StringToHash("Fight"));

    auto* decor = engine::GameObject::Create("Decor");
    auto* animation = decor->AddComponent<engine::Animation>();
    // Two clips are added so that playing the first, "wave", is a real choice.
    animation->AddClip({"wave", 2, true, {}});
    animation->AddClip({"other", 1, true, {}});
    decor->AddComponent<PlayAnimation>();
    auto* shifted = engine::GameObject::Create("Shifted");
    auto* shiftedAnimation = shifted->AddComponent<engine::Animation>();
    shiftedAnimation->AddClip({"wave", 2, true, {}});
    shifted->AddComponent<RandomAnimationProgressController>();
    // One step starts both players; the checks below read the state right after it.
    engine.Step();
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_TRUE(shiftedAnimation->IsPlaying("wave"));
    // A single default frame is shorter than 0.05 s, so a later time shows that the clip was
    // started partway through. It must still lie within the clip's length of 2.
    EXPECT_GT(shiftedAnimation->Time(), 0.05f); // out of step with a clip started now
    EXPECT_LE(shiftedAnimation->Time(), 2);

    auto* shown = engine::GameObject::Create("Shown");
    auto* renderer = shown->AddComponent<engine::CameraVisibility>();
    shown->AddComponent<BecameVisibleInvisible>();
    renderer->SetVisible(true);
    EXPECT_TRUE(shown->ActiveSelf());
    // Becoming invisible deactivates the whole object, and the next visible event has to reach it
    // while inactive to bring it back.
    renderer->SetVisible(false);
    EXPECT_FALSE(shown->ActiveSelf());
    renderer->SetVisible(true);
    EXPECT_TRUE(shown->ActiveSelf());
}
