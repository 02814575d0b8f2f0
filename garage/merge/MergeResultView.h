#pragma once
#include "core/FilterType.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace App::Dialogs::Merge {

class MergeTotalView;

// Picks the frame the merge result shows in by the tab: the small one for ONE_ACTION, the bath one
// for BATH, the normal one otherwise.
class MergeResultView : public engine::Component {
public:
    // Editor fields.
    MergeTotalView* _view = nullptr;
    engine::Image* mergeResultSmall = nullptr;
    engine::Image* mergeResultNormal = nullptr;
    engine::Image* mergeResultBath = nullptr;

    void Setup(FilterType type);
};

} // namespace App::Dialogs::Merge
