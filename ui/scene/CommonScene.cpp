/*
 * Turns off the sleep timeout when the scene wakes and polls the keyboard each frame, so that
 * releasing Escape reaches the subclass's OnBackKey.
 */
#include "ui/scene/CommonScene.h"

#include "engine/Application.h"
#include "engine/ui/Keyboard.h"

namespace Library::Scenes {

void CommonScene::Awake() { engine::Application::SetSleepTimeout(engine::Application::SLEEP_NEVER); }

void CommonScene::Update() {
    if (engine::Keyboard::Get().GetKeyUp(engine::KeyCode::Escape)) OnBackKey();
}

void CommonScene::Quit() { engine::Application::Quit(); }

} // namespace Library::Scenes
