/*
 * Polls once per update for the key press or the flag and names the capture after the game time.
 */
#include "cheats/tools/Screenshot.h"

#include "engine/ScreenCapture.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Keyboard.h"

namespace Core::Cheats {

std::string screenshot::FileName(float gameTime) { return "shot_" + engine::Format("{0}", gameTime) + ".png"; }

void screenshot::Update() {
    if (!engine::Keyboard::Get().GetKeyDown(engine::KeyCode::Space) && !TakeAShot) return;
    // Cleared before the capture, so setting the flag once gives one shot, not one per update.
    TakeAShot = false;
    engine::ScreenCapture::CaptureScreenshot(FileName(engine::Time::Get().GameTime()), SUPER_SIZE);
}

} // namespace Core::Cheats
