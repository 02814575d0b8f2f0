/*
 * Fills the cloud with a step's words and fades them in; without a text widget it does nothing.
 */
#include "progression/tutorial/CloudHelpText.h"

#include "core/TutorialAttribute.h"
#include "engine/Enum.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/TutorialRows.h"
#include "sdk/localization/LocalizationManager.h"

namespace App::Tutorial {

void CloudHelpText::Setup(TutorialStepType step) {
    if (!message) return;
    // The enum name is the translation key, so renaming a step changes the term looked up.
    std::string text = sdk::LocalizationManager::GetTranslation(engine::EnumName(step));
    if (text.empty()) text = RowOf(step).DefaultText();
    message->SetText(text);
    engine::TweenAlpha(*message, 1, FADE_TIME);
}

} // namespace App::Tutorial
