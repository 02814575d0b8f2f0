#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "foundation/runtime/Event.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace Library::Dialogs {

class Dialog;

// Takes the new number of open dialogs.
using CountChangeHandler = CodeBase::Infrastructure::Delegate<int>;

// Shows dialogs under one rectangle and keeps the open ones, in the order they were shown.
// A dialog leaves the list when it is hidden or destroyed, so the count is always the number of
// open dialogs shown here. Made through Create: the dialogs it shows hold it weakly.
class DialogController : public std::enable_shared_from_this<DialogController> {
public:
    static std::shared_ptr<DialogController> Create(engine::RectTransform* containerTransform);

    // Shows the dialog on `dialogObject` (which must carry one) under the container rectangle, at
    // local position (0, 0, 0) and scale (1, 1, 1), and lists it.
    void ShowDialog(engine::GameObject& dialogObject);
    bool HasActiveDialog() const { return !_activeDialogs.empty(); }
    // The open dialogs, in showing order.
    std::vector<Dialog*> GetDialogs() const;
    // Hides the dialog shown last; with none open, std::out_of_range.
    void CloseTopDialog();

    CodeBase::Infrastructure::Event<int> OnCountChanged;

private:
    explicit DialogController(engine::RectTransform* containerTransform) : _containerTransform(containerTransform) {}
    void OnDialogShown(engine::GameObject& dialog);
    void OnDialogHidden(engine::GameObject& dialog);

    struct OpenDialog {
        engine::GameObject* object; // told apart by address, also while it is being destroyed
        engine::Ref<engine::GameObject> alive;
    };
    std::vector<OpenDialog> _activeDialogs;
    engine::Ref<engine::RectTransform> _containerTransform;
};

} // namespace Library::Dialogs
