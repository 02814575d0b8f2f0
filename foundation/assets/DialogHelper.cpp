/*
 * Spawns a dialog from the first row of the requested kind, leaving the template's loading and
 * release to the base class.
 */
#include "foundation/assets/DialogHelper.h"

#include <stdexcept>

namespace CodeBase::Infrastructure::AssetManagement {

engine::Task<engine::GameObject*> DialogHelper::GetDialog(DialogType dialogType) {
    engine::Transform* parent = ParentRectTransform ? &ParentRectTransform->GetTransform() : nullptr;
    // Rows are tried in list order, so a second row of the same kind is never reached.
    for (const auto& row : _dialogs)
        if (row.Type() == dialogType)
            co_return co_await SpawnTemplate(row.AssetReference(), Properties({0, 0, 0}, 0, parent));
    throw std::out_of_range("DialogHelper has no dialog of the kind '" + engine::EnumName(dialogType) + "'");
}

} // namespace CodeBase::Infrastructure::AssetManagement
