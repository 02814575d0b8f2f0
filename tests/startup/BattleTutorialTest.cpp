/*
 * Follows a newcomer through the opening battle tutorial and checks which step is current, what
 * the hand points at and which controls respond. The fixture starts the game and waits until the
 * tutorial battle is up and its curtain has gone. The tests then move the tutorial on by a tap, by
 * signals on the project's bus or by a driver script, and let the engine run before looking. The
 * stored step says where the tutorial is, while the speech, the pointer and the cards' drag
 * components show what the player gets.
 */
#include <gtest/gtest.h>

#include "sdk/localization/LocalizationManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/ICardsHandler.h"
#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "core/WeaponType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/card/Card.h"
#include "garage/drag/AbstractDrag.h"
#include "progression/tutorial/CloudHelpText.h"
#include "progression/tutorial/HandPointer.h"
#include "progression/tutorial/HelpView.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"

using App::Tutorial::TutorialStepType;

namespace {

// A newcomer's first run: past consent, straight into the tutorial battle.
class BattleTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        CodeBase::Infrastructure::StartGame();
        ASSERT_TRUE(_engine.RunUntil(
            [&] {
                auto& machine = engine::Scopes::Project().Resolve<CodeBase::Infrastructure::GameStateMachine>();
                // The battle state counts only together with a bootstrapper in the scene. The cast
                // gives null for any other state, so the wait goes on.
                return engine::GameObject::FindObjectOfType<CodeBase::Infrastructure::GameBootstrapper>() &&
                       dynamic_cast<CodeBase::Infrastructure::States::BattleGameState*>(machine.ActiveState());
            },
            600));
        _engine.RunSeconds(4); // the curtain
    }
    CodeBase::Infrastructure::IDataService& Data() {
        return engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IDataService>();
    }
    // Null when no speech is on screen, which the first test uses to see that a tap has dismissed
    // it.
    App::Tutorial::HelpView* Speech() { return engine::GameObject::FindObjectOfType<App::Tutorial::HelpView>(); }

    engine::Engine _engine;
    engine::PointerDriver _finger{_engine};
};

} // namespace

TEST_F(BattleTutorialTest, TheCreatureSpeaksThenTheHandPointsFromTheOnlyDraggableCardToTheBath) {
    auto* speech = Speech();
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(speech->_helpText->message->GetText(), sdk::LocalizationManager::GetTranslation("SHOOT_HIM"));
    // If the key had an empty translation, both sides of the comparison above would be empty and
    // still match; this catches that case.
    EXPECT_FALSE(speech->_helpText->message->GetText().empty());
    _finger.Tap(speech->Owner());
    _engine.RunSeconds(1);
    EXPECT_EQ(Data().GetTutorialCurrentStep(), TutorialStepType::SHOOT_POINTER);
    EXPECT_EQ(Speech(), nullptr);

    auto* hand = engine::GameObject::FindObjectOfType<App::Tutorial::HandPointer>();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->Animating());
    auto* cards = App::Battle::FindCardsHandler("PlayerCardsHandler");
    ASSERT_NE(cards, nullptr);
    int draggable = 0;
    for (auto* card : cards->GetCards()) {
        auto* drag = card->Owner().GetComponentInChildren<App::Dialogs::Merge::AbstractDrag>(true);
        // A card with no drag component is treated like one whose drag is switched off: neither
        // can be moved, so neither is counted.
        if (!drag || !drag->Enabled()) continue;
        ++draggable;
        // Checked inside the loop, so a wrong card left draggable is reported by its type and not
        // just by the count afterwards.
        EXPECT_EQ(card->GetCardInfo()->GetCardType(), static_cast<int>(App::SetupsScript::WeaponType::BOTTLE_GUN));
    }
    EXPECT_EQ(draggable, 1);
}

TEST_F(BattleTutorialTest, AStepWhoseCardIsNotInTheHandPointsAtNothingAndLocksNoCard) {
    auto* cards = App::Battle::FindCardsHandler("PlayerCardsHandler");
    ASSERT_NE(cards, nullptr);
    const auto holds = [&](App::SetupsScript::WeaponType kind) {
        for (auto* card : cards->GetCards())
            if (card->GetCardInfo()->GetCardType() == static_cast<int>(kind)) return true;
        return false;
    };
    // Each pointer step is paired with the card it wants dragged. The test needs a step whose card
    // the current hand lacks.
    const std::pair<TutorialStepType, App::SetupsScript::WeaponType> steps[] = {
        {TutorialStepType::MINA_HELP_POINTER, App::SetupsScript::WeaponType::MINA_BOMB},
        {TutorialStepType::HEALING_HELP_POINTER, App::SetupsScript::WeaponType::LIFEBUOY},
        {TutorialStepType::UMBRELLA_HELP_POINTER, App::SetupsScript::WeaponType::UMBRELLA},
        {TutorialStepType::BRUSH_HELP_POINTER, App::SetupsScript::WeaponType::BRUSH},
    };
    auto missing = std::find_if(std::begin(steps), std::end(steps), [&](const auto& s) { return !holds(s.second); });
    // With all four kinds in the hand there is no such step, so the test is skipped and doesn't
    // pass without having checked anything.
    if (missing == std::end(steps)) GTEST_SKIP() << "the first hand holds every kind";
    // One entry a card, false where there is no drag component. The two lists are compared by
    // position, so the hand must keep its order between them.
    std::vector<bool> before;
    for (auto* card : cards->GetCards()) before.push_back(card->drag && card->drag->Enabled());

    auto& bus = engine::Scopes::Project().Resolve<engine::SignalBus>();
    // The step is set first, so that the battle signal that follows is handled with that step as
    // the current one.
    bus.Fire(App::Signals::SetTutorialStepSignal{missing->first});
    bus.Fire<App::Signals::BattleTutorialSignal>();
    _engine.RunSeconds(0.5);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<App::Tutorial::HandPointer>(), nullptr);
    std::vector<bool> after;
    for (auto* card : cards->GetCards()) after.push_back(card->drag && card->drag->Enabled());
    // Equality covers both directions: no card may be locked by the step, and none may be
    // unlocked.
    EXPECT_EQ(after, before);
}

// The ready button answers the tutorial: dead while the creature explains the first card, usable once
// the tutorial points at it.
TEST_F(BattleTutorialTest, TheReadyButtonRespondsOnlyOnceTheTutorialPointsAtIt) {
    auto* ready = engine::GameObject::Find("ReadyButton");
    ASSERT_NE(ready, nullptr);
    auto* button = ready->GetComponent<engine::Button>();
    // The script plays the first two steps: it dismisses the speech, waits for the pointer, then
    // drags the card 300 up and leaves time for the next speech to appear.
    engine::HeadlessDriver(_engine, engine::ParseDriverScript(
                                        "tap TutorialHelpView(Clone)\nwait 1\ndrag "
                                        "CardBar(Clone)/PlayerCardsHandler/Cards/BattleCard(Clone)/View/FrontSide/Icon"
                                        " 0 300\nwait 1.5\n"))
        .Run();
    // The button's state means something only at a known step, so the test stops here if the
    // script ended up elsewhere.
    ASSERT_EQ(Data().GetTutorialCurrentStep(), TutorialStepType::MANA_HELP);
    EXPECT_FALSE(button->Interactable());
    // Relies on a speech being on screen at this step, since the result is dereferenced without a
    // check.
    _finger.Tap(Speech()->Owner());
    _engine.RunSeconds(2.5);
    ASSERT_EQ(Data().GetTutorialCurrentStep(), TutorialStepType::READY_BUTTON_HELP);
    EXPECT_TRUE(button->Interactable());
    _finger.Tap(*ready);
    _engine.RunSeconds(1);
    // The step moves on only if the tap got through, so this shows that the button works and
    // doesn't merely look enabled.
    EXPECT_EQ(Data().GetTutorialCurrentStep(), TutorialStepType::BOMB_HELP);
}
