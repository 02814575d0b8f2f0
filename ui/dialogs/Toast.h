#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "sdk/localization/Localize.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Library::Dialogs {

// A notice that closes itself DURATION seconds after it is shown, or at a tap on its close area.
// Not a dialog: no sound, not counted by the dialogs container; destroyed when hidden.
class Toast : public engine::Component {
public:
    static constexpr float DURATION = 2;

    // Editor fields, all required.
    engine::Ref<engine::Button> _closeArea;
    engine::Ref<sdk::Localize> _messageText, _titleText;

    // Shows the terms under `parent`, at its local origin and scale 1.
    void Show(engine::RectTransform& parent, const std::string& textKey, const std::string& titleKey);
    void Hide();

private:
    engine::Routine HideLater();
};

} // namespace Library::Dialogs
