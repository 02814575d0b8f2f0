#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/BathType.h"
#include "core/BoosterType.h"
#include "core/ChestTypes.h"
#include "core/EffectType.h"
#include "core/FilterType.h"
#include "core/TutorialStepType.h"
#include "core/WeaponType.h"
#include "engine/Object.h"

// The game's signal records: plain values copied when fired, fields set by the firer.
// SignalCatalogue at the end lists all 63 in the order the project installer declares them.

class ICardInfo;
class Card;
namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace App::Achievements {
// 1: one card was gained, from a chest or (FromMegre) as a merge result.
struct TakeCardSignal {
    int32_t CardLevel = 0;
    bool FromMegre = false;
    SetupsScript::WeaponType WeaponType = SetupsScript::WeaponType::NONE;
    SetupsScript::BathType BathType = SetupsScript::BathType::NONE;
};
// 2: a battle ended.
struct BattleEndSignal {
    bool IsWin = false;
    bool IsBoss = false;
};
// 3: a chest was opened.
struct ChestOpenedSignal {
    Chests::ChestType ChestType = Chests::ChestType::NONE;
};
// 4: a chest was won after a battle.
struct ChestTakenSignal {};
} // namespace App::Achievements

namespace App::Signals {
// 5: the player equipped a weapon while preparing.
struct WeaponEquippedSignal {};
// 6: a fighter's health changed; the percent is a fraction of the maximum, 0 to 1.
struct HealthPointsChangeSignal {
    bool IsPlayer = false;
    float CurrentHealthPoint = 0;
    float HPChangedPercent = 0;
};
// 7: a fighter's attack value changed.
struct AttackChangedSignal {
    bool IsPlayer = false;
    int64_t AttackPoints = 0;
};
// 8: the battle is over, with both final healths.
struct GameOverSignal {
    int64_t EnemyHealth = 0;
    int64_t PlayerHealth = 0;
};
// 9: show an effect on one side's bath.
struct BathEffectSignal {
    bool IsPlayer = false;
    Effects::EffectType Effect = Effects::EffectType::NONE;
};
// 10: turn the movement particles on or off.
struct MoveEffectSignal {
    bool ShowEffect = false;
};
// 11: show the end-of-battle view.
struct ShowEndBattleViewSignal {
    bool IsPlayerWin = false;
    bool IsEnemyWin = false;
};
// 12: the merge dialog's filter changed.
struct MergeFilterChangedSignal {
    std::shared_ptr<ICardInfo> CardInfo;
    Dialogs::Merge::FilterType FilterType = Dialogs::Merge::FilterType::NONE;
};
// 13: put a chest of a kind into a slot.
struct ActivateChestSignal {
    int32_t SlotToPlace = 0;
    Chests::ChestType ChestType = Chests::ChestType::NONE;
};
// 14: refresh the end-of-battle view.
struct UpdateEndGameDialogSignal {};
// 15: the chest of a slot was collected.
struct ChestCollectedSignal {
    Chests::ChestSlot ChestSlot = Chests::ChestSlot::NONE;
};
// 16: a new battle round begins.
struct StartNewRounsSignal {};
// 17: rebuild the garage's creature after a bath change.
struct RecreateCharacterOnMainSceneSignal {
    bool NeedUpdateSlot = false;
};
// 18: refresh card and item lists.
struct UpdateItemsInListSignal {};
// 19: a card was added to (true) or taken from (false) the merge list.
struct AddItemInListSignal {
    bool IsAdd = false;
};
// 20: drop the battle's subscriptions after a fight.
struct ClearSubscribersAfterFightSignal {};
// 21: the garage is ready: hide the loading curtain.
struct OpenCurtainSignal {};
// 22: refresh the chest slots.
struct UpdateChestSlotsSignal {};
// 23: show the current tutorial step now.
struct ShowTutorialSignal {};
// 24: the current tutorial step is done.
struct CompleteTutorialSignal {};
// 25: begin the battle part of the tutorial.
struct BattleTutorialSignal {};
// 26: point the tutorial hand at a target (and, for drags, at an end target): the objects whose
// transforms are meant.
struct TutorialPointerSignal {
    engine::Ref<engine::GameObject> PointerTarget;
    engine::Ref<engine::GameObject> PointerEndTarget;
    bool IsMergeTutorial = false;
    SetupsScript::WeaponType WeaponType = SetupsScript::WeaponType::NONE;
};
// 27: fade the tutorial hand to an opacity.
struct FadeTutorPointerSignal {
    float Value = 0;
};
// 28: begin the chest part of the tutorial.
struct ChestTutorialSignal {};
// 29: tutorial targets are to report themselves.
struct TutorialSendTargetSignal {
    bool FreeMergePlace = false;
};
// 30: buttons gated by the tutorial re-check their unlock.
struct TutorialButtonSignal {};
// 31: move the tutorial to a step.
struct SetTutorialStepSignal {
    Tutorial::TutorialStepType StepType = Tutorial::TutorialStepType::NONE;
};
// 32: a fighter's display name was set.
struct NameChangedSignal {
    bool IsPlayer = false;
    std::string Name;
};
// 33: a chest waits to be placed in a slot.
struct HasChestSignal {};
// 34: new cards or baths were won.
struct NewCardsSignal {};
// 35: reset the chest progress bar of the end view.
struct ResetChestProgressSignal {};
// 36: lock or unlock the merge filter buttons.
struct UnlockFilterButtonsSignal {
    bool Unlock = false;
};
// 37: a fighter's mana changed.
struct ManaChangedSignal {
    bool isPlayer = false;
    int32_t Mana = 0;
};
// 38: preparation is over: begin the fight.
struct GoToFightSignal {};
// 39: take a card widget out of the player's hand.
struct RemoveCardFromListSignal {
    engine::Ref<::Card> Card;
};
// 40: show the tutorial pointer view.
struct TutorialViewPointerSignal {};
// 41: show the next-chest notice with this icon.
struct ChestNotificationSignal {
    engine::Ref<engine::Image> NextChestIcon;
};
// 42: tutorial buttons re-check whether they are interactable.
struct ButtonInteractableInTutor {};
// 43: open the chests for the tutorial.
struct OpenChestsForTutor {};
// 44: the bath used in battle changed.
struct UpdateBathSignal {
    int64_t BathHP = 0;
    int32_t BathLvl = 0;
};
// 45: tutorial step: a chest was placed on its location.
struct ChestOnLocationTutorSignal {};
// 46: apply the bomb debuff damage.
struct DebufDamageSignal {};
// 47: tutorial step: automatic deck building.
struct AutoBuildTutorSignal {};
// 48: the daily task counters changed: prizes collected today, days completed.
struct DailyTasksCompleteSignal {
    int64_t TaskCompleted = 0;
    int64_t CompletedDays = 0;
};
// 49: a fighter's armour changed.
struct ArmorPointsChangedSignal {
    bool IsPlayer = false;
    float CurrentArmorPoint = 0;
    float ArmorChangedPercent = 0;
};
// 50: a fighter's armour was switched on or off.
struct SwitchArmorSignal {
    bool IsPlayer = false;
    bool IsActive = false;
    float MaxArmor = 0;
};
} // namespace App::Signals

namespace App::Dialogs::BattlePass {
// 51: battle-pass progress of a step (declared, never fired or heard).
struct BattlePassProgressSignal {
    int32_t index = 0;
    bool active = false;
};
} // namespace App::Dialogs::BattlePass

namespace App::Dialogs::EndGameDialog {
// 52: re-check the battle pass's unclaimed-prize mark.
struct BattlePassNotificationSignal {};
} // namespace App::Dialogs::EndGameDialog

namespace App::Signals {
// 53: a money or battle counter changed.
struct ChangeMoneySignal {};
// 54: load the battle scene (heard, never fired).
struct LoadBattleSceneSignal {};
// 55: the amount of a booster changed.
struct BoosterAmountChanged {
    Boosters::BoosterType BoosterType = Boosters::BoosterType::NONE;
};
// 56: a booster is (or is not) used in this battle.
struct ActivateBoosterSignal {
    Boosters::BoosterType BoosterType = Boosters::BoosterType::NONE;
    bool IsUsed = false;
};
// 57: fold a card back into the hand.
struct FoldCardSignal {
    std::shared_ptr<ICardInfo> CardInfo;
};
// 58: a merge became possible.
struct MergeAvailableSignal {};
// 59: a task or achievement state changed.
struct AchieveSignal {};
} // namespace App::Signals

// 60: the day's third daily prize was collected: the streak prize can be claimed.
struct DailyTaskReadyToClaim {};

namespace App::Signals {
// 61: the daily tasks were renewed.
struct UpdateDailyTasks {};
// 62: refresh the daily task list.
struct UpdateDailyTaskListSignal {};
// 63: hide the double-reward offer.
struct HideX2RewardSignal {};

// Every signal, in declaration order.
using SignalCatalogue =
    std::tuple<Achievements::TakeCardSignal, Achievements::BattleEndSignal, Achievements::ChestOpenedSignal,
               Achievements::ChestTakenSignal, WeaponEquippedSignal, HealthPointsChangeSignal, AttackChangedSignal,
               GameOverSignal, BathEffectSignal, MoveEffectSignal, ShowEndBattleViewSignal, MergeFilterChangedSignal,
               ActivateChestSignal, UpdateEndGameDialogSignal, ChestCollectedSignal, StartNewRounsSignal,
               RecreateCharacterOnMainSceneSignal, UpdateItemsInListSignal, AddItemInListSignal,
               ClearSubscribersAfterFightSignal, OpenCurtainSignal, UpdateChestSlotsSignal, ShowTutorialSignal,
               CompleteTutorialSignal, BattleTutorialSignal, TutorialPointerSignal, FadeTutorPointerSignal,
               ChestTutorialSignal, TutorialSendTargetSignal, TutorialButtonSignal, SetTutorialStepSignal,
               NameChangedSignal, HasChestSignal, NewCardsSignal, ResetChestProgressSignal, UnlockFilterButtonsSignal,
               ManaChangedSignal, GoToFightSignal, RemoveCardFromListSignal, TutorialViewPointerSignal,
               ChestNotificationSignal, ButtonInteractableInTutor, OpenChestsForTutor, UpdateBathSignal,
               ChestOnLocationTutorSignal, DebufDamageSignal, AutoBuildTutorSignal, DailyTasksCompleteSignal,
               ArmorPointsChangedSignal, SwitchArmorSignal, Dialogs::BattlePass::BattlePassProgressSignal,
               Dialogs::EndGameDialog::BattlePassNotificationSignal, ChangeMoneySignal, LoadBattleSceneSignal,
               BoosterAmountChanged, ActivateBoosterSignal, FoldCardSignal, MergeAvailableSignal, AchieveSignal,
               ::DailyTaskReadyToClaim, UpdateDailyTasks, UpdateDailyTaskListSignal, HideX2RewardSignal>;

static_assert(std::tuple_size_v<SignalCatalogue> == 63);
} // namespace App::Signals
