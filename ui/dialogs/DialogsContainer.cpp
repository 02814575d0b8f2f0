/*
 * Supplies the parts of opening a dialog that do not depend on its class: finding the parent
 * rectangle, making the controller on first use, and showing a copy at the parent's size. The Open
 * template in the header makes and prepares the copy, then calls ShowThroughController.
 */
#include "ui/dialogs/DialogsContainer.h"

#include <stdexcept>

#include "engine/ui/Screen.h"

namespace Library::Dialogs {

bool DialogsContainer::IsWideScreen() {
    const auto& screen = engine::Screen::Get();
    // Divided as floats: 2100 by 1000 gives 2.1 and counts as wide, where whole numbers would give
    // 2. Exactly 2 is not wide.
    return static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) > WIDE_SCREEN_RATIO;
}

bool DialogsContainer::OnBackKey() {
    if (!HasActiveDialog()) return false;
    Controller().CloseTopDialog();
    return true;
}

DialogController& DialogsContainer::Controller() {
    if (!_dialogController) {
        // The tag is looked up only when the editor field is empty. If no canvas is found, the
        // controller is still made, and ShowDialog throws when first used.
        if (!ParentRectTransform)
            if (auto* canvas = engine::GameObject::FindWithTag(MAIN_CANVAS_TAG))
                ParentRectTransform = canvas->GetComponent<engine::RectTransform>();
        _dialogController = DialogController::Create(ParentRectTransform.Get());
    }
    return *_dialogController;
}

engine::DiContainer& DialogsContainer::Container() const {
    if (!_container)
        throw std::logic_error("DialogsContainer on '" + Owner().Path() +
                               "' is not injected yet: open dialogs once its scene has started");
    return *_container;
}

void DialogsContainer::ShowThroughController(Dialog& dialog) {
    Controller().ShowDialog(dialog.Owner());
    auto* rect = dialog.GetComponent<engine::RectTransform>();
    // Read after ShowDialog, because showing is what puts the dialog under its parent.
    auto* parent = dialog.Owner().Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect && parentRect) rect->SetSizeDelta(parentRect->SizeDelta());
}

} // namespace Library::Dialogs
