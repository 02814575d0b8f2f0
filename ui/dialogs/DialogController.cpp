/*
 * Keeps a list of open dialogs that follows the dialogs' own events: ShowDialog hooks two handlers
 * to a dialog and shows it, the shown event appends it to the list and the hidden event takes it
 * out. Both changes raise OnCountChanged with the new size. CloseTopDialog asks the last dialog to
 * hide and leaves the list to the hidden handler.
 */
#include "ui/dialogs/DialogController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/Dialog.h"

namespace Library::Dialogs {

std::shared_ptr<DialogController> DialogController::Create(engine::RectTransform* containerTransform) {
    // The constructor is private, so std::make_shared could not reach it; a shared_ptr must own
    // the controller for weak_from_this in ShowDialog to give a pointer that locks.
    return std::shared_ptr<DialogController>(new DialogController(containerTransform));
}

void DialogController::ShowDialog(engine::GameObject& dialogObject) {
    auto* dialog = dialogObject.GetComponent<Dialog>();
    if (!dialog) throw std::invalid_argument("ShowDialog: '" + dialogObject.Name() + "' carries no Dialog");
    auto* container = _containerTransform.Get();
    if (!container)
        throw std::logic_error("ShowDialog: no rectangle to show dialogs under: set the container's "
                               "ParentRectTransform or tag the main canvas \"mainCanvas\"");
    std::weak_ptr<DialogController> self = weak_from_this();
    // Added before Show, which raises the shown event; a handler added later would miss it and the
    // dialog would not be listed.
    dialog->AddShownHandler([self](engine::GameObject& shown) {
        if (auto controller = self.lock()) controller->OnDialogShown(shown);
    });
    dialog->AddHiddenHandler([self](engine::GameObject& hidden) {
        if (auto controller = self.lock()) controller->OnDialogHidden(hidden);
    });
    dialog->Show(*container);
    // Show keeps the world position, so the local scale and position are set once the dialog has
    // its new parent.
    dialogObject.GetTransform().SetLocalScale(engine::Vector3::One());
    dialogObject.GetTransform().SetLocalPosition({0, 0, 0});
}

void DialogController::OnDialogShown(engine::GameObject& dialog) {
    _activeDialogs.push_back({&dialog, &dialog});
    OnCountChanged.Invoke(static_cast<int>(_activeDialogs.size()));
}

void DialogController::OnDialogHidden(engine::GameObject& dialog) {
    auto found = std::find_if(_activeDialogs.begin(), _activeDialogs.end(),
                              [&](const OpenDialog& open) { return open.object == &dialog; });
    // A hidden event for a dialog that is not listed raises no count event.
    if (found == _activeDialogs.end()) return;
    _activeDialogs.erase(found);
    OnCountChanged.Invoke(static_cast<int>(_activeDialogs.size()));
}

std::vector<Dialog*> DialogController::GetDialogs() const {
    std::vector<Dialog*> dialogs;
    for (const auto& open : _activeDialogs)
        if (auto* object = open.alive.Get())
            if (auto* dialog = object->GetComponent<Dialog>()) dialogs.push_back(dialog);
    return dialogs;
}

void DialogController::CloseTopDialog() {
    if (_activeDialogs.empty()) throw std::out_of_range("CloseTopDialog: no dialog is open");
    auto* top = _activeDialogs.back().alive.Get();
    if (auto* dialog = top ? top->GetComponent<Dialog>() : nullptr) dialog->Hide();
}

} // namespace Library::Dialogs
