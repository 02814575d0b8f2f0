#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "foundation/runtime/Delegate.h"
#include "ui/dialogs/Dialog.h"
#include "ui/widgets/ChooseCountView.h"

namespace engine {
class Button;
}

namespace Library::Dialogs {

// Takes the rate and the count the player chose.
using ApplyHandler = CodeBase::Infrastructure::Delegate<float, int64_t>;
using ResultValueCalculator = Widgets::ResultValueCalculator;

// A dialog answered by an accept button (and an optional cancel button). It is active from Show
// until it is accepted or hidden, so a second accept in the same frame does nothing; an accept runs
// Accepted, then closes the dialog (virtual Hide); one that CanAccept refuses does nothing at all.
// The cancel button closes it.
class AcceptDialog : public Dialog {
public:
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _cancelButton; // may be empty

    void Show(engine::RectTransform& parent) override;
    void Hide() override;
    bool Active() const { return _active; }

protected:
    void Start() override;
    // Whether an accept counts now; every accept, unless a kind of dialog says otherwise.
    virtual bool CanAccept() const { return true; }
    // What an accept does before the dialog closes.
    virtual void Accepted() {}

    ApplyHandler _onApply;

private:
    void Accept();
    bool _active = false;
};

} // namespace Library::Dialogs
