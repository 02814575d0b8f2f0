/*
 * Plays or skips the title intro. Start chooses by scene name first and the session flag second:
 * the battle scene gets its own intro, a garage already visited goes straight to WithoutMove. Both
 * intros are routines that share AnimateLetters and end when the main canvas has faded in, which
 * destroys the screen's object. Construct has to run before Start, since the intros play a sound.
 */
#include "garage/entrance/LogoScreen.h"

#include "engine/GameObject.h"
#include "engine/PerEngine.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/entrance/MovePlayerMainScene.h"

namespace App::Scenes {

namespace {

struct Session {
    bool current = false;
};

constexpr const char* BATTLE_SCENE = "BattleScene";

// The sprite's alpha to `to` over `duration`, with the sprite.
engine::TweenPtr FadeSprite(engine::SpriteRenderer& sprite, float to, float duration) {
    // Both lambdas hold the sprite by reference, so it has to live as long as the tween reads or
    // writes it.
    auto tween = engine::TweenValue<float>([&sprite] { return sprite.color.a; },
                                           [&sprite](float alpha) { sprite.color.a = alpha; }, to, duration);
    tween->SetTarget(sprite);
    return tween;
}

} // namespace

bool& LogoScreen::isCurrentSession() { return engine::PerEngine<Session>().current; }

void LogoScreen::Construct(Library::Audio::SoundPlayer& soundPlayer) { _soundPlayer = &soundPlayer; }

void LogoScreen::Start() {
    // Taken before a routine begins, because GarageIntro puts the eye back here before its first
    // wait.
    if (eye) _eyeStartPos = eye->Position();
    if (engine::SceneManager::Get().ActiveScene().Name() == BATTLE_SCENE) StartRoutine(BattleIntro());
    else if (isCurrentSession()) WithoutMove(GARAGE_CAMERA_X);
    else StartRoutine(GarageIntro());
}

void LogoScreen::SetCamerasX(float x) {
    if (!cameras) return;
    engine::Vector3 position = cameras->Position();
    position.x = x;
    cameras->SetPosition(position);
}

engine::Routine LogoScreen::AnimateLetters(float pause) {
    // The pause is shorter than a letter's flight, so flights overlap: with a pause of 0.3 the
    // next letter starts while the last has 0.05 s left. An entry without a letter is skipped and
    // costs no pause.
    for (const auto& letter : letters) {
        if (!letter.letter) continue;
        engine::TweenScale(*letter.letter, letter.startScale, LETTER_DURATION);
        engine::TweenLocalPosition(*letter.letter, {letter.targetPos.x, letter.targetPos.y, 0}, LETTER_DURATION)
            ->SetEase(ease);
        co_await engine::WaitForSeconds(pause);
    }
}

void LogoScreen::FinishWithTutorialCanvas() {
    if (tutorialCanvas) engine::TweenAlpha(*tutorialCanvas, 1, 0.2f);
    engine::GameObject::Destroy(&Owner());
}

engine::Routine LogoScreen::GarageIntro() {
    if (eye) eye->SetPosition(_eyeStartPos);
    co_await engine::WaitForSeconds(0.5f);
    _soundPlayer->PlaySound(SOUND, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, SOUND_VOLUME);
    co_await AnimateLetters(0.3f);
    co_await engine::WaitForSeconds(0.3f);
    if (textRect) FadeSprite(*textRect, 1, 0.4f);
    if (eye) engine::TweenLocalJump(*eye, {0, 0, 0}, 0.3f, 1, 1)->SetEase(engine::Ease::InSine);
    co_await engine::WaitForSeconds(0.8f);
    // Starts the showcase's slide afresh; Move kills a slide still under way.
    if (_movePlayerMainScene) _movePlayerMainScene->Move(0);
    if (chests) chests->SetActive(true);
    if (cameras) engine::TweenPositionX(*cameras, GARAGE_CAMERA_X, 1.6f)->SetEase(engine::Ease::InOutSine);
    auto fade = engine::TweenAlpha(*mainCanvas, 1, 0.8f);
    // Delay and fade add up to 1.6 s, the length of the camera pan, so the interface is fully
    // shown as the cameras arrive.
    fade->SetDelay(0.8f);
    fade->OnComplete([this] {
        // Copied out first, since the next call destroys this screen's object and the member
        // should not be read after that.
        auto* reflectionSprite = reflection;
        FinishWithTutorialCanvas();
        if (reflectionSprite) FadeSprite(*reflectionSprite, 0.5f, 1.2f);
    });
}

engine::Routine LogoScreen::BattleIntro() {
    // Both intros need mainCanvas to be set: the end of its fade is what finishes them.
    mainCanvas->SetAlpha(0);
    if (cameras) cameras->SetPosition({-18, 0, -10});
    co_await engine::WaitForSeconds(1);
    _soundPlayer->PlaySound(SOUND, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, SOUND_VOLUME);
    co_await AnimateLetters(0.15f);
    co_await engine::WaitForSeconds(0.8f);
    if (cameras) {
        auto pan = engine::TweenPositionX(*cameras, 0, 1.6f);
        pan->SetEase(engine::Ease::InOutSine);
        // The pan and the fade that destroys this screen both end at about 1.6 s, in no order to
        // rely on, so the callback holds the blocker itself and not `this`.
        auto* blocker = cardBlocker;
        if (blocker) pan->OnComplete([blocker] { blocker->Owner().SetActive(false); });
    }
    if (backOnBattleScene) {
        auto* back = backOnBattleScene;
        engine::TweenAlpha(*back, 0, 0.8f)->OnComplete([back] { back->Owner().SetActive(false); });
    }
    auto fade = engine::TweenAlpha(*mainCanvas, 1, 0.8f);
    fade->SetDelay(0.8f);
    fade->OnComplete([this] { FinishWithTutorialCanvas(); });
}

// Goes to the end state without waits. The sprite's fade holds the sprite and not this screen, so
// it does not need the object destroyed below.
void LogoScreen::WithoutMove(float cameraX) {
    SetCamerasX(cameraX);
    if (mainCanvas) mainCanvas->SetAlpha(1);
    if (reflection) FadeSprite(*reflection, 0.65f, 0.6f);
    if (backOnBattleScene) backOnBattleScene->Owner().SetActive(false);
    if (tutorialCanvas) engine::TweenAlpha(*tutorialCanvas, 1, 0.2f);
    if (cardBlocker) cardBlocker->Owner().SetActive(false);
    // The garage as the intro leaves it: the sign over the chest slots stands too.
    if (chests) chests->SetActive(true);
    engine::GameObject::Destroy(&Owner());
}

} // namespace App::Scenes
