/*
 * Turns the chosen tab into one active result frame and hides the other two. The same frame goes
 * to the total view, so both agree on it; frames left unset are skipped.
 */
#include "garage/merge/MergeResultView.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "garage/merge/MergeTotalView.h"

namespace App::Dialogs::Merge {

void MergeResultView::Setup(FilterType type) {
    engine::Image* shown = type == FilterType::BATH         ? mergeResultBath
                           : type == FilterType::ONE_ACTION ? mergeResultSmall
                                                            : mergeResultNormal;
    for (auto* frame : {mergeResultSmall, mergeResultNormal, mergeResultBath})
        if (frame) frame->Owner().SetActive(frame == shown);
    if (_view) _view->SetCurrentResultView(shown);
}

} // namespace App::Dialogs::Merge
