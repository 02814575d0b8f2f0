/*
 * Checks that a button's game object and its interactable state follow the unlock flag of the
 * extension that gates it. The fixture builds the gated button in a progression world of its own.
 * A test then sets the flag in the world's data, or fires the re-check on the world's bus, and
 * reads the button back without another engine step, so the reaction has to happen inside that
 * call.
 */
#include <gtest/gtest.h>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "ui/tutorial/TutorialButton.h"

using App::Tutorial::Extension;
using App::Tutorial::TutorialButton;

namespace {

class TutorialButtonTest : public ::testing::Test {
protected:
    engine::Button& MakeButton(Extension extension) {
        auto* object = engine::GameObject::Create("FightButton");
        // Kept inactive while the extension, the data and the bus are handed over: components wake
        // on activation, and the gate needs its extension by then.
        object->SetActive(false);
        auto* button = object->AddComponent<engine::Button>();
        auto* gate = object->AddComponent<TutorialButton>();
        gate->_extension = extension;
        gate->Construct(_world.data, _world.bus);
        object->SetActive(true);
        _world.engine.Step();
        return *button;
    }

    ProgressionTest::World _world;
};

} // namespace

TEST_F(TutorialButtonTest, ALockedButtonIsHiddenUntilItsFeatureIsUnlocked) {
    auto& button = MakeButton(Extension::FIGHT);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    EXPECT_FALSE(button.Interactable());
    _world.data.SetExtensionUnlock(Extension::FIGHT, true); // fires TutorialButtonSignal
    EXPECT_TRUE(button.Owner().ActiveSelf());
    EXPECT_TRUE(button.Interactable());
    _world.data.SetExtensionUnlock(Extension::FIGHT, false);
    EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(TutorialButtonTest, TheTutorialsReCheckFollowsTheUnlockHoweverOftenItComes) {
    auto& ungated = MakeButton(Extension::NONE);
    auto& unlocked = MakeButton(Extension::MERGE);
    _world.data.SetExtensionUnlock(Extension::MERGE, true);
    // Repeating the signal shows that the re-check sets the state from the flag. A re-check that
    // toggled it would fail by the second pass.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        _world.bus.Fire<App::Signals::ButtonInteractableInTutor>();
        EXPECT_TRUE(ungated.Owner().ActiveSelf());
        EXPECT_TRUE(ungated.Interactable());
        EXPECT_TRUE(unlocked.Interactable());
    }
}
