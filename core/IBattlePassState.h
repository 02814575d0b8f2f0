#pragma once
#include <cstdint>

namespace App::Dialogs::BattlePass {

// The battle pass's stored state, as the screens outside the pass read and move it (the result
// screen adds won battles to the current step). Steps are 0-based positions in the track; a key
// never written reads as 0, so a fresh install is at step 0 with nothing counted, complete or
// claimed. Implemented by the pass's BattlePassUtility, bound project-wide under this interface.
class IBattlePassState {
public:
    static constexpr const char* KEY_CURRENT_STEP = "BattlePassCurrentStepProgress";
    static constexpr const char* KEY_PROGRESS = "BattlePassStepProgress_";
    static constexpr const char* KEY_STEP_COMPLETE = "BattlePassStepComplete";
    static constexpr const char* KEY = "BattlePassPrize_";
    static constexpr const char* KEY_PREM = "BattlePassPrizePrem_";

    virtual ~IBattlePassState() = default;

    virtual int64_t GetBattlePassCurrentStep() = 0;
    virtual void SetBattlePassCurrentStep(int index) = 0;
    // One more won battle counted for the step.
    virtual void AppendBattlePassStepProgress(int index) = 0;
    virtual int64_t GetBattlePassStepProgress(int index) = 0;
    virtual void SetBattlePassStepComplete(int index) = 0;
    virtual bool GetBattlePassStepComplete(int index) = 0;
    virtual void SetPrizeClaimed(int index, bool isClaimed) = 0;
    virtual void SetPremPrizeClaimed(int index, bool isClaimed) = 0;
    virtual bool IsPrizeClaimed(int index) = 0;
    virtual bool IsPremPrizeClaimed(int index) = 0;
};

} // namespace App::Dialogs::BattlePass
