/*
 * Calls the container's Show operations on a prepared scene and reads back which dialogs are
 * visible, which counts were reported and which sounds played. The fixture points the container's
 * fields for the game's dialogs at a frame-only template before a test body runs, and appends each
 * reported count to `counts`, so tests compare the whole history. Stepping the engine matters: a
 * dialog's buttons are bound once it has started, and a destroyed object is gone only after a
 * step. The last test drives a DialogController alone, without the scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Screen.h"
#include "tests/ui/dialogs/DialogTestScene.h"
#include "ui/dialogs/DialogFrame.h"

using namespace Library::Dialogs;
using dialog_test::DialogTestScene;
using Strings = std::vector<std::string>;

namespace {

// A dialog with its own injected service and a bath-settings member, built on the frame.
class ProbeDialog : public engine::DerivedInjectable<ProbeDialog, Dialog> {
public:
    void Construct(engine::SignalBus& bus) { ownBus = &bus; }
    void Show(engine::RectTransform& parent) override {
        // Both flags are taken on entry, before the base class runs: pointers read after Show
        // could not tell whether they were filled in time. The inherited `_soundPlayer` stands for
        // the base's injection, `ownBus` for the derived class's own.
        injectedAtShow = ownBus != nullptr && _soundPlayer != nullptr;
        settingsAtShow = _bathSetup != nullptr;
        Dialog::Show(parent);
    }

    // Not set by Construct, so a value here means the container handed the settings over
    // separately from injection.
    const App::SetupsScript::BathSetup* _bathSetup = nullptr;
    engine::SignalBus* ownBus = nullptr;
    bool injectedAtShow = false;
    bool settingsAtShow = false;
};

// The scene is a base class, so the engine, canvas and container are already up when the
// constructor body below uses them.
class DialogsContainerTest : public ::testing::Test, public DialogTestScene {
protected:
    DialogsContainerTest() {
        // The fixture is built anew for each test while the template registry is reached through a
        // static accessor, so the name may already be registered.
        if (!engine::Templates::Get().IsRegistered("ProbeDialog"))
            engine::Templates::Get().Register("ProbeDialog", [](engine::GameObject& root, const nlohmann::json& data) {
                DialogFrame::Build<ProbeDialog>(root, data);
            });
        ShowFramesForGameDialogs();
        // The listener is added before a dialog is shown, so a sequence such as 1, 2, 1, 0 covers
        // every change in a test.
        dialogs->AddCountChangeListener([this](int count) { counts.push_back(count); });
    }

    // Takes the last dialog found as the top one, which relies on the search listing dialogs in
    // the order they were created. Null when none is open.
    Dialog* Top() { return dialogs->HasActiveDialog() ? OpenDialogs().back() : nullptr; }
    std::vector<Dialog*> OpenDialogs() {
        std::vector<Dialog*> open;
        for (auto* dialog : engine::GameObject::FindObjectsOfType<Dialog>(true))
            if (dialog->Visible()) open.push_back(dialog);
        return open;
    }
};

} // namespace

TEST_F(DialogsContainerTest, TwoDialogsAreCountedAndTheBackKeyClosesTheLastShownFirst) {
    dialogs->ShowExitBattleDialog();
    dialogs->ShowMergeDialog();
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(TakeSounds(), (Strings{"window_opn_01", "window_opn_01"}));
    EXPECT_EQ(sounds->Played().back().group, "SFX");
    EXPECT_FLOAT_EQ(sounds->Played().back().volume, 0.5f);

    auto open = OpenDialogs();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->Owner().Name(), std::string(FRAME) + "(Clone)");
    EXPECT_EQ(open[1]->Owner().Name(), std::string(FRAME) + "(Clone)");
    EXPECT_NE(open[0], open[1]);

    EXPECT_TRUE(dialogs->OnBackKey());
    EXPECT_FALSE(open[1]->Visible());
    EXPECT_TRUE(open[0]->Visible());
    EXPECT_TRUE(dialogs->OnBackKey());
    // The third press finds nothing to close and reports false instead of throwing, unlike
    // CloseTopDialog on a bare controller.
    EXPECT_FALSE(dialogs->OnBackKey());
    EXPECT_FALSE(dialogs->HasActiveDialog());
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(TakeSounds(), (Strings{"window_cls_01", "window_cls_01"}));
}

TEST_F(DialogsContainerTest, ADialogIsShownUnderTheMainCanvasAtTheCanvasSize) {
    // The size is set before the dialog is shown, as the expected size delta of 1200 x 2000 is
    // taken from the screen.
    engine::Screen::Get().SetSize(1200, 2000);
    dialogs->ShowExitBattleDialog();
    auto* dialog = Top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Parent(), canvas);
    EXPECT_EQ(dialog->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(dialog->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(dialog->GetComponent<engine::RectTransform>()->SizeDelta(), engine::Vector2(1200, 2000));

    // The battle pass keeps a zero size delta instead of being given the canvas size.
    auto* battlePass = dialogs->ShowBattlePassDialog();
    EXPECT_EQ(battlePass->GetComponent<engine::RectTransform>()->SizeDelta(), engine::Vector2(0, 0));

    auto* chest = dialogs->ShowChestDialog();
    EXPECT_FALSE(chest->Owner().ActiveSelf()) << "left for the caller's set-up to activate";
    EXPECT_TRUE(chest->Visible());
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3})) << "still listed while inactive";
}

TEST_F(DialogsContainerTest, OnlyScreensWiderThanTwiceTheirHeightScaleTheWidestDialogs) {
    struct Case {
        int width, height;
        float scale;
    };
    // The limit itself is excluded: 2400 / 1200 is exactly 2 and keeps scale 1, 2436 / 1125 is
    // about 2.17 and gives 0.8, and the portrait screen is far below.
    for (Case c : {Case{2400, 1200, 1}, Case{2436, 1125, 0.8f}, Case{1080, 1920, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::Get().SetSize(c.width, c.height);
        for (auto* dialog : {dialogs->ShowBoostersDialog(), dialogs->ShowAchievementsDialog()}) {
            auto scale = dialog->GetTransform().LocalScale();
            EXPECT_FLOAT_EQ(scale.x, c.scale);
            EXPECT_FLOAT_EQ(scale.y, c.scale);
        }
        // Control case: this dialog stays at scale 1 even on the 2436 x 1125 screen.
        auto* other = dialogs->ShowBuyBoosterDialog();
        EXPECT_FLOAT_EQ(other->GetTransform().LocalScale().x, 1);
    }
}

// Mended: the copy is made through the scene's container, so it is injected before it is shown.
TEST_F(DialogsContainerTest, ACopyIsInjectedAndHandedItsSettingsBeforeItIsShown) {
    dialogs->bathCollectionDialog = "ProbeDialog";
    dialogs->ShowBathCollectionDialog<ProbeDialog>();
    auto* probe = engine::GameObject::FindObjectOfType<ProbeDialog>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->injectedAtShow);
    EXPECT_TRUE(probe->settingsAtShow);
    EXPECT_EQ(probe->_bathSetup, &bathSetup);

    dialogs->takeCardsDialog = FRAME; // a frame with a plain Dialog
    // The template's root has no ProbeDialog, so the request for that type is refused with an
    // exception after a copy was already made.
    EXPECT_THROW(dialogs->ShowTakeCardsDialog<ProbeDialog>(), std::invalid_argument);
    // The step lets the refused copy's destruction finish; the one dialog still counted below is
    // the probe shown earlier.
    engine.Step();
    EXPECT_EQ(OpenDialogs().size(), 1u) << "the refused copy is gone";
}

// Mended: a dialog destroyed without Hide (as its scene unloads) leaves the list.
TEST_F(DialogsContainerTest, ADialogDestroyedWithoutHideIsNoLongerCounted) {
    dialogs->ShowExitBattleDialog();
    dialogs->ShowMergeDialog();
    // Bypasses Hide on purpose: the count must still drop from 2 to 1, and the back key must then
    // reach the remaining dialog.
    engine::GameObject::Destroy(&Top()->Owner());
    engine.Step();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(dialogs->OnBackKey());
    EXPECT_FALSE(dialogs->HasActiveDialog());
    EXPECT_TRUE(TakeSounds().size() == 3u) << "two openings, one closing: the destroyed one made no sound";

    // Brings the count back to 1, so the final 0 can come only from the scene change.
    dialogs->ShowExitBattleDialog();
    engine.Scenes().Register("Other", 1, [](engine::Scene&) {});
    engine.Scenes().LoadSceneAsync("Other");
    engine.Step();
    engine.Step();
    EXPECT_EQ(counts.back(), 0);
}

// The headless player: two dialogs opened, each closed by a tap on its close button.
TEST_F(DialogsContainerTest, TappingTheCloseButtonsClosesBothDialogsByTheEndOfTheFrame) {
    dialogs->ShowExitBattleDialog();
    dialogs->ShowMergeDialog();
    engine.Step(); // the dialogs start: their buttons are bound
    auto open = OpenDialogs();
    ASSERT_EQ(open.size(), 2u);
    engine::PointerDriver finger(engine);

    // These references turn false once their object is destroyed, whereas the raw pointers in
    // `open` would dangle after the taps.
    engine::Ref<Dialog> first(open[0]), second(open[1]);
    finger.Tap(*second->_closeButton->GetGameObject()); // the frame of the release ends with its destruction
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    finger.Tap(*first->_closeButton->GetGameObject());
    EXPECT_FALSE(first);
    EXPECT_FALSE(dialogs->HasActiveDialog());
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(DialogsContainerTest, TheHideAreaClosesUntilItIsDisabled) {
    dialogs->ShowExitBattleDialog();
    dialogs->ShowMergeDialog();
    engine.Step();
    engine::PointerDriver finger(engine);
    // With its area disabled the top dialog ignores the corner tap, and the dialog beneath does
    // not close either, so both stay open.
    Top()->DisableHideArea();
    finger.TapAt({5, 5}); // a corner: only the top dialog's hide area is there
    EXPECT_EQ(OpenDialogs().size(), 2u);
    Top()->_hideDialogButtonArea->SetEnabled(true);
    finger.TapAt({5, 5});
    EXPECT_EQ(OpenDialogs().size(), 1u);
}

// Needs no dialog scene, only an engine and a parent rect. Callers have to ask HasActiveDialog
// first, since closing with an empty list throws rather than doing nothing.
TEST(DialogControllerTest, ClosingTheTopDialogOfNoneIsAnOutOfRangeError) {
    engine::Engine engine;
    auto* parent = engine::RectTransform::Create("Parent");
    auto controller = DialogController::Create(parent->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(controller->HasActiveDialog());
    EXPECT_TRUE(controller->GetDialogs().empty());
    EXPECT_THROW(controller->CloseTopDialog(), std::out_of_range);
}
