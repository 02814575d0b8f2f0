#pragma once
#include <string>

#include "engine/Object.h"
#include "foundation/runtime/Action.h"
#include "foundation/runtime/Event.h"
#include "sdk/localization/Localize.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
}

namespace Library::Dialogs {

using PositiveHandler = CodeBase::Infrastructure::Action;
using NeutralHandler = CodeBase::Infrastructure::Action;
using NegativeHandler = CodeBase::Infrastructure::Action;

// A message with a title and up to three answers. A click on an answer runs its handlers, then
// closes the dialog (virtual Hide). Set-up calls return the dialog, so they chain.
class ThreeButtonDialog : public Dialog {
public:
    // Editor fields; the three buttons are required.
    engine::Ref<engine::Button> _positiveButton, _neutralButton, _negativeButton;
    engine::Ref<sdk::Localize> _txtTitle, _txtMessage;

    sdk::Localize* TxtTitle() const { return _txtTitle.Get(); }
    sdk::Localize* TxtMessage() const { return _txtMessage.Get(); }

    // The localization terms shown as title and message.
    ThreeButtonDialog& SetTitle(const std::string& textKey);
    ThreeButtonDialog& SetMessage(const std::string& textKey);
    // Shows or hides an answer's button.
    ThreeButtonDialog& SetPositiveEnabled(bool enabled);
    ThreeButtonDialog& SetNeutralEnabled(bool enabled);
    ThreeButtonDialog& SetNegativeEnabled(bool enabled);
    ThreeButtonDialog& AddPositiveHandler(PositiveHandler handler);
    ThreeButtonDialog& RemovePositiveHandler(const PositiveHandler& handler);
    ThreeButtonDialog& AddNeutralHandler(NeutralHandler handler);
    ThreeButtonDialog& RemoveNeutralHandler(const NeutralHandler& handler);
    ThreeButtonDialog& AddNegativeHandler(NegativeHandler handler);
    ThreeButtonDialog& RemoveNegativeHandler(const NegativeHandler& handler);
    ThreeButtonDialog& RemoveHideArea();

    virtual void OnPositiveClicked();
    void OnNeutralClicked();
    void OnNegativeClicked();

protected:
    void Start() override;

private:
    static void SetButtonShown(engine::Ref<engine::Button>& button, bool shown);
    void Answer(const CodeBase::Infrastructure::Event<>& handlers);

    CodeBase::Infrastructure::Event<> OnPositive, OnNeutral, OnNegative;
};

} // namespace Library::Dialogs
