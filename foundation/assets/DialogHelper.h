#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"
#include "foundation/assets/DialogType.h"
#include "foundation/assets/TemplatesHelper.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Spawns dialogs by kind from its rows, at the origin of the rectangle that holds them.
class DialogHelper : public TemplatesHelper {
public:
    // Editor data: where dialogs are placed (none: roots of the active scene), and the rows.
    engine::Ref<engine::RectTransform> ParentRectTransform;
    void SetDialogs(std::vector<DialogAddressable> dialogs) { _dialogs = std::move(dialogs); }

    // A copy of the first row's template of that kind at position zero with no rotation; a kind
    // without a row fails the task with std::out_of_range naming it.
    engine::Task<engine::GameObject*> GetDialog(DialogType dialogType);
    // The same, activated, as its TDialogType component (null when it has none).
    template <class TDialogType>
    engine::Task<TDialogType*> GetDialog(DialogType dialogType);

private:
    std::vector<DialogAddressable> _dialogs;
};

template <class TDialogType>
engine::Task<TDialogType*> DialogHelper::GetDialog(DialogType dialogType) {
    engine::GameObject* dialog = co_await GetDialog(dialogType);
    dialog->SetActive(true);
    co_return dialog->GetComponent<TDialogType>();
}

} // namespace CodeBase::Infrastructure::AssetManagement
