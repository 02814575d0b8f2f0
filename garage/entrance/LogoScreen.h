#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/container/Injectable.h"
#include "engine/tween/Ease.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace App::Scenes {

class MovePlayerMainScene;

// The title intro of a scene's entrance: the letters of the title fly into place with the logo's
// sound, then the cameras pan to their working place and the interface fades in. In full on the
// first garage visit of a run and at the start of a battle while the fight is still locked;
// skipped (WithoutMove) otherwise. The screen destroys its own object once done.
class LogoScreen : public engine::Component, public engine::Injectable<LogoScreen> {
public:
    struct Letters {
        engine::Transform* letter = nullptr;
        engine::Vector2 targetPos{}; // local
        float startScale = 1;        // the scale it grows to
    };

    static constexpr const char* SOUND = "logo_start_vorr_01";
    static constexpr float SOUND_VOLUME = 0.4f;
    static constexpr float GARAGE_CAMERA_X = -7;
    static constexpr float LETTER_DURATION = 0.35f;

    // Set when the first battle of the run is entered, and never cleared: from then on the garage
    // skips the intro. One flag per engine (a fresh engine starts with the intro).
    static bool& isCurrentSession();

    // Editor fields; reflection, backOnBattleScene and cardBlocker may be absent.
    std::vector<Letters> letters;
    engine::SpriteRenderer* textRect = nullptr;
    engine::Transform* eye = nullptr;
    engine::SpriteRenderer* reflection = nullptr;
    engine::GameObject* chests = nullptr;
    engine::Transform* cameras = nullptr;
    engine::CanvasGroup* mainCanvas = nullptr;
    engine::CanvasGroup* tutorialCanvas = nullptr;
    engine::Image* backOnBattleScene = nullptr;
    engine::RectTransform* cardBlocker = nullptr;
    engine::Ease ease = engine::Ease::OutBack;
    MovePlayerMainScene* _movePlayerMainScene = nullptr;

    void Construct(Library::Audio::SoundPlayer& soundPlayer);

    // Skips the intro: the cameras at that x, the interface shown at once.
    void WithoutMove(float cameraX);

protected:
    void Start() override;

private:
    engine::Routine GarageIntro();
    engine::Routine BattleIntro();
    engine::Routine AnimateLetters(float pause);
    void SetCamerasX(float x);
    void FinishWithTutorialCanvas();

    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    engine::Vector3 _eyeStartPos{};
};

} // namespace App::Scenes
