/*
 * Fills and shows one shared pop-up object, whose active state decides whether a new request is
 * shown or queued.
 */
#include "ui/dialogs/PopupController.h"

namespace Library::Dialogs {

void PopupController::Fill(const std::string& header, const std::string& body) {
    Header->SetText(header);
    Body->SetText(body);
}

void PopupController::showPopup(const std::string& header, const std::string& body) {
    if (Popup->ActiveInHierarchy()) {
        awaitingList.emplace_back(header, body);
        return;
    }
    Fill(header, body);
    Popup->SetActive(true);
}

void PopupController::closePopup() {
    if (awaitingList.empty()) {
        Popup->SetActive(false);
        return;
    }
    // Copied out first, since pop_back destroys the entry. With B and C waiting, in that order,
    // this shows C.
    auto [header, body] = awaitingList.back();
    awaitingList.pop_back();
    Fill(header, body);
}

} // namespace Library::Dialogs
