#pragma once
#include "foundation/runtime/Delegate.h"

namespace CodeBase::Infrastructure {

// A call without arguments that can be found and taken back later (see Delegate).
//
//     curtain.SubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
//     ...
//     curtain.UnsubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
using Action = Delegate<>;

} // namespace CodeBase::Infrastructure
