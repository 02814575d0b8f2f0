/*
 * Keeps one stored count of won battles and compares it with the current boss's row to tell
 * whether that boss's fight is open and how far off it is.
 */
#include "battle/FightUtils.h"

#include "core/IDataService.h"

namespace App::Battle {

using SetupsScript::BathType;

const std::map<BathType, int64_t> FightUtils::FIGHTS_NEED_TO_OPEN = {{BathType::BOSS_1, 3},  {BathType::BOSS_2, 5},
                                                                     {BathType::BOSS_3, 10}, {BathType::BOSS_4, 20},
                                                                     {BathType::BOSS_5, 40}, {BathType::BOSS_6, 100}};

void FightUtils::OnCompleteBattle(CodeBase::Infrastructure::IDataService& dataService) {
    if (dataService.GetTutorialCurrentStep() == Tutorial::TutorialStepType::BATTLE_TUTORIAL_END) return;
    dataService.SetLong(BATTLES_COUNT, dataService.GetLong(BATTLES_COUNT) + 1);
}

void FightUtils::OnCompleteBossBattle(CodeBase::Infrastructure::IDataService& dataService) {
    dataService.SetLong(BATTLES_COUNT, 0);
}

bool FightUtils::AllBossesBeaten(CodeBase::Infrastructure::IDataService& dataService) {
    // The test is only whether the current boss has a row, so a new boss needs one here or it
    // counts as beaten.
    return !FIGHTS_NEED_TO_OPEN.contains(dataService.GetCurrentBoss());
}

bool FightUtils::BossBattleIsOpen(CodeBase::Infrastructure::IDataService& dataService) {
    // Must come before the comparison: without a row the needed number falls back to 100, and 100
    // wins would open a fight with no boss left.
    if (AllBossesBeaten(dataService)) return false;
    return dataService.GetLong(BATTLES_COUNT) >= GetNeedFightsToOpen(dataService);
}

int FightUtils::BattlesCount(CodeBase::Infrastructure::IDataService& dataService) {
    return static_cast<int>(dataService.GetLong(BATTLES_COUNT));
}

int64_t FightUtils::GetNeedFightsToOpen(CodeBase::Infrastructure::IDataService& dataService) {
    auto found = FIGHTS_NEED_TO_OPEN.find(dataService.GetCurrentBoss());
    return found == FIGHTS_NEED_TO_OPEN.end() ? FIGHTS_NEED_TO_OPEN.rbegin()->second : found->second;
}

float FightUtils::ProgressToOpen(CodeBase::Infrastructure::IDataService& dataService) {
    const int64_t count = dataService.GetLong(BATTLES_COUNT);
    if (count == 0) return 0;
    // Not capped at 1: with BOSS_1 current, 2 wins give about 0.67 and 4 wins about 1.33.
    return static_cast<float>(count) / static_cast<float>(GetNeedFightsToOpen(dataService));
}

} // namespace App::Battle
