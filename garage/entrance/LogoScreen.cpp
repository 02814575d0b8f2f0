#include "garage/entrance/LogoScreen.h"

#include "engine/PerEngine.h"

namespace App::Scenes {
namespace {
struct Session {
    bool current = false;
};
} // namespace

bool& LogoScreen::isCurrentSession() { return engine::PerEngine<Session>().current; }

} // namespace App::Scenes
