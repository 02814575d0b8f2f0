#pragma once

namespace engine {
class Templates;
}

namespace App::Dialogs::Merge {

// "MergeDialog": the merge dialog on the dialogs' frame, laid out by data/templates/MergeDialog.json:
// the six tabs, the list of "MergeCard" items, the two slots with their dot rows, the merge button
// with its price, and the result view with its three frames.
inline constexpr const char* MERGE_DIALOG_TEMPLATE = "MergeDialog";

void RegisterMergeDialogTemplate(engine::Templates& templates);

} // namespace App::Dialogs::Merge
