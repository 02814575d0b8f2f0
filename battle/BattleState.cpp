/*
 * Logs a state's completion under its dynamic type's name, then raises Complete, so the log line
 * precedes the listeners' work.
 */
#include "battle/BattleState.h"

#include "engine/Log.h"
#include "foundation/states/TypeNames.h"

namespace App::Battle {

void BattleState::OnComplete() {
    engine::Log::Info(CodeBase::Infrastructure::States::ShortTypeName(typeid(*this)) + " - OnComplete");
    Complete.Invoke();
}

} // namespace App::Battle
