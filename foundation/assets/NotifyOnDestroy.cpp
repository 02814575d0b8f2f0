/*
 * Raises the destroyed event from the engine's destroy callback, while this component still
 * exists.
 */
#include "foundation/assets/NotifyOnDestroy.h"

namespace CodeBase::Infrastructure::AssetManagement {

void NotifyOnDestroy::OnDestroy() { _destroyed.Invoke(_assetReference, *this); }

} // namespace CodeBase::Infrastructure::AssetManagement
