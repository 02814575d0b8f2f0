#pragma once
#include "engine/Component.h"

namespace Library::Dialogs {

// The scene's one way to open dialogs: exactly one per scene, placed in the scene and bound by the
// scene's installer for that scene's life.
class DialogsContainer : public engine::Component {};

} // namespace Library::Dialogs
