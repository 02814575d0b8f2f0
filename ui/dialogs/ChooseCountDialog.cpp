/*
 * Joins the count view to the accept step of the base dialog; Awake has to find the view before
 * Setup or an accept uses it.
 */
#include "ui/dialogs/ChooseCountDialog.h"

#include "engine/GameObject.h"

namespace Library::Dialogs {

void ChooseCountDialog::Awake() {
    _countView = GetComponent<Widgets::ChooseCountView>();
    if (auto* view = _countView.Get())
        view->OnCountChanged.Add(Widgets::CountChangeHandler::Of<&ChooseCountDialog::OnCountChanged>(*this));
}

// CanAccept has already refused an empty handler, so the call has a target, and the rate and count
// are read at the moment of the accept.
void ChooseCountDialog::Accepted() { _onApply(_countView->Rate(), _countView->Count()); }

ChooseCountDialog& ChooseCountDialog::Setup(float rate, int64_t minCount, int64_t maxCount,
                                            ResultValueCalculator calculator) {
    _countView->Setup(rate, minCount, maxCount, std::move(calculator));
    return *this;
}

ChooseCountDialog& ChooseCountDialog::SetApplyHandler(ApplyHandler handler) {
    _onApply = std::move(handler);
    return *this;
}

void ChooseCountDialog::OnCountChanged(float, int64_t) {}

} // namespace Library::Dialogs
