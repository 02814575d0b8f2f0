#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "ui/dialogs/AcceptDialog.h"
#include "ui/widgets/ChooseCountView.h"

namespace Library::Dialogs {

// A dialog around the ChooseCountView on its object: accept hands the view's rate and count to the
// apply handler and closes the dialog; cancel, when there is one, only closes it. Without an apply
// handler accept does nothing at all. Set-up calls return the dialog, so they chain.
class ChooseCountDialog : public AcceptDialog {
public:
    Widgets::ChooseCountView* CountView() const { return _countView.Get(); }

    // Forwards to the view.
    ChooseCountDialog& Setup(float rate, int64_t minCount, int64_t maxCount, ResultValueCalculator calculator);
    ChooseCountDialog& SetApplyHandler(ApplyHandler handler);

protected:
    // Takes the view and subscribes OnCountChanged to its count.
    void Awake() override;
    bool CanAccept() const override { return static_cast<bool>(_onApply); }
    void Accepted() override;
    // Hears each new count of the view; empty here, for subclasses.
    virtual void OnCountChanged(float rate, int64_t count);

private:
    engine::Ref<Widgets::ChooseCountView> _countView;
};

} // namespace Library::Dialogs
