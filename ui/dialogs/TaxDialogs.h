#pragma once
#include <cstdint>

#include "foundation/runtime/Delegate.h"
#include "ui/dialogs/AcceptDialog.h"

namespace Library::Dialogs {

// The confirmation shell: accepted or cancelled, it only closes. The handler it is given is kept,
// never called; its set-up changes nothing.
class TaxDialogs : public AcceptDialog {
public:
    TaxDialogs& SetApplyHandler(ApplyHandler handler) {
        _onApply = std::move(handler);
        return *this;
    }
    TaxDialogs& Setup(float, int64_t, int64_t, const ResultValueCalculator&) { return *this; }
    virtual void OnCountChanged(float, int64_t) {}
};

// Dialogs without behaviour of their own.
class PayTaxDialog : public Dialog {};
class LoadProgressDialog : public Dialog {};

} // namespace Library::Dialogs
