/*
 * These tests check the table that attaches one row of settings to each tutorial step. The first
 * walks all fifty numbers and tests the rules that hold across the table, such as which step
 * follows and which steps belong to the battle. The second samples single rows for their pointer,
 * speech and event names. Rows are found through the reflection helper and dereferenced directly,
 * so each sampled step must have one.
 */
#include <gtest/gtest.h>

#include "core/TutorialAttribute.h"
#include "engine/Enum.h"

using App::Tutorial::PointerType;
using App::Tutorial::TutorialAttribute;
using App::Tutorial::TutorialStepType;

namespace {
const TutorialAttribute* FindTutorialAttribute(TutorialStepType step) {
    return Library::Utils::ReflectionUtils::GetAttribute<TutorialAttribute>(step);
}
} // namespace

TEST(TutorialStepTable, FiftyStepsWithTheNextStepRule) {
    ASSERT_EQ(engine::EnumValues<TutorialStepType>().size(), 50u);
    // Steps are visited by number, which relies on the enum running from 0 to 49 without gaps.
    for (int v = 0; v < 50; ++v) {
        const auto step = static_cast<TutorialStepType>(v);
        const auto* row = FindTutorialAttribute(step);
        ASSERT_NE(row, nullptr) << v;
        // These five numbers end a part and lead to step 0; any other leads to the number after
        // it. So 34 leads to 35, and 35 leads to 0.
        const bool endsAPart = v == 0 || v == 35 || v == 39 || v == 45 || v == 49;
        EXPECT_EQ(static_cast<int>(row->NextStep()), endsAPart ? 0 : v + 1) << engine::EnumName(step);
        // The battle part is the closed range from 1 to 20.
        EXPECT_EQ(row->IsBattle(), v >= 1 && v <= 20) << engine::EnumName(step);
        EXPECT_TRUE(row->IsCloseAfterFirstClick());
        EXPECT_EQ(row->IsNeedDelay(), step == TutorialStepType::READY_BUTTON_HELP);
        // A delay length goes with the delay flag: 2 seconds for the one step that waits, 0 for
        // the others.
        EXPECT_EQ(row->Dealy(), step == TutorialStepType::READY_BUTTON_HELP ? 2.0f : 0.0f);
        EXPECT_EQ(row->NeedDelayAfterClick(), step == TutorialStepType::TAKE_CHEST_HELP);
    }
    // 50 is the first number past the last step, and looking it up throws.
    EXPECT_THROW(FindTutorialAttribute(static_cast<TutorialStepType>(50)), std::invalid_argument);
    EXPECT_EQ(engine::EnumName(TutorialStepType::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP),
              "CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP");
}

TEST(TutorialStepTable, RowsCarryPointersSpeechAndEvents) {
    const auto& shoot = *FindTutorialAttribute(TutorialStepType::SHOOT_HIM);
    EXPECT_TRUE(shoot.NeedVorrDialog());
    EXPECT_EQ(shoot.DefaultText(), "Стреляй в него!");
    EXPECT_EQ(shoot.AmplitudeStartEvent(), "tutor_game_dialog-1_start");
    EXPECT_EQ(shoot.AmplitudeCompleteEvent(), "tutor_game_dialog-1_complete");

    const auto& mana = *FindTutorialAttribute(TutorialStepType::MANA_HELP);
    EXPECT_EQ(mana.PointerType(), PointerType::MASK);
    EXPECT_TRUE(mana.IsMaskNeed());

    const auto& end = *FindTutorialAttribute(TutorialStepType::BATTLE_TUTORIAL_END);
    EXPECT_TRUE(end.NeedVorrDialog());
    // A row may ask for the dialog and still carry no default text.
    EXPECT_EQ(end.DefaultText(), "");
    EXPECT_EQ(end.AmplitudeStartEvent(), "");

    const auto& autoBuild = *FindTutorialAttribute(TutorialStepType::AUTO_BUILD_POINTER_HELP);
    EXPECT_EQ(autoBuild.PointerType(), PointerType::ARROW_AND_WHOLE);
    // The two events are independent: this step reports its completion but not its start.
    EXPECT_EQ(autoBuild.AmplitudeStartEvent(), "");
    EXPECT_EQ(autoBuild.AmplitudeCompleteEvent(), "tutor_weapon_auto_complete");

    const auto& boss = *FindTutorialAttribute(TutorialStepType::BOSS_POINTER);
    EXPECT_TRUE(boss.IsMirror());
    EXPECT_EQ(boss.AmplitudeStartEvent(), "tutor_boss_dialog_complete");
    EXPECT_TRUE(FindTutorialAttribute(TutorialStepType::END_BOSS_TUTOR)->IsMirror());
    EXPECT_EQ(FindTutorialAttribute(TutorialStepType::TAKE_CHEST_POINTER_HELP)->PointerType(), PointerType::WHOLE);
    EXPECT_EQ(FindTutorialAttribute(TutorialStepType::MERGE)->DefaultText(),
              "Кажется ты получил дубликат оружия. Зайди в гараж - покажу, что делать");
}
