/*
 * Follows a single dialog through being shown, hidden, force-hidden and started in place. The
 * fixture makes a copy through the active scene's container and subscribes its own two handlers,
 * which append to a shared list of events; sounds are collected separately. Hiding takes effect at
 * once, but destruction waits for the end of the frame, so tests hold a weak reference and step
 * the engine to see the dialog go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/dialogs/DialogTestScene.h"
#include "ui/dialogs/DialogFrame.h"

using namespace Library::Dialogs;
using dialog_test::DialogTestScene;
using Strings = std::vector<std::string>;

namespace {

// One dialog copy on its own, made and injected as the container makes them, and the events it raised.
class DialogTest : public ::testing::Test, public DialogTestScene {
public:
    // Public because each test is a class derived from this one, and C++ does not let a derived
    // class form &DialogTest::OnShown from a protected member.
    void OnShown(engine::GameObject&) { events.push_back("shown"); }
    void OnHidden(engine::GameObject&) { events.push_back("hidden"); }

protected:
    // The copy is active but not yet shown, and its handlers are attached before it can raise an
    // event.
    Dialog& Make() {
        auto* copy = engine::Scopes::OfActiveScene().Instantiate<Dialog>(FRAME);
        copy->AddShownHandler(DialogShownHandler::Of<&DialogTest::OnShown>(*this));
        copy->AddHiddenHandler(DialogHiddenHandler::Of<&DialogTest::OnHidden>(*this));
        return *copy;
    }
    engine::RectTransform& Canvas() { return *canvas->GetComponent<engine::RectTransform>(); }
};

} // namespace

TEST_F(DialogTest, ShowAndHideActOnlyOnce) {
    Dialog& dialog = Make();
    dialog.Show(Canvas());
    dialog.Show(Canvas());
    EXPECT_EQ(events, (Strings{"shown"}));
    EXPECT_EQ(TakeSounds(), (Strings{"window_opn_01"}));

    dialog.Hide();
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    EXPECT_FALSE(dialog.Visible());
    dialog.Hide();
    EXPECT_EQ(events, (Strings{"shown", "hidden"}));
    // Just the closing sound: the earlier call already took the opening one out of the list.
    EXPECT_EQ(TakeSounds(), (Strings{"window_cls_01"}));
    EXPECT_FALSE(dialog.IsDestroyed()) << "destroyed at the end of the frame";
    engine::Ref<Dialog> held(&dialog);
    engine.Step();
    EXPECT_FALSE(held);
}

TEST_F(DialogTest, ForceHideOfADialogNeverShownStillHidesAndDestroysItSilently) {
    Dialog& dialog = Make();
    dialog.ForceHide();
    // The hidden event arrives without a shown event before it, so handlers must not rely on the
    // two coming in pairs.
    EXPECT_EQ(events, (Strings{"hidden"}));
    EXPECT_TRUE(TakeSounds().empty());
    engine::Ref<Dialog> held(&dialog);
    engine.Step();
    EXPECT_FALSE(held);
}

TEST_F(DialogTest, RemovedHandlersAreNotCalled) {
    Dialog& dialog = Make();
    DialogTest& self = *this; // the handlers were made on the fixture type
    dialog.RemoveHiddenHandler(DialogHiddenHandler::Of<&DialogTest::OnHidden>(self))
        .RemoveShownHandler(DialogShownHandler::Of<&DialogTest::OnShown>(self));
    dialog.Show(Canvas());
    dialog.Hide();
    EXPECT_TRUE(events.empty());
}

TEST_F(DialogTest, ADialogPlacedInTheSceneBecomesVisibleWhenItStartsOnce) {
    Dialog& dialog = Make(); // active, never shown
    EXPECT_FALSE(dialog.Visible());
    engine.Step();
    // The second frame shows that the event is raised once and not on every frame.
    engine.Step();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(events, (Strings{"shown"}));
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(DialogTest, SetOnTopCanvasMovesTheDialogLastUnderItsCanvas) {
    auto* inner = engine::RectTransform::Create("Inner", canvas);
    auto* later = engine::RectTransform::Create("Later", canvas);
    Dialog& dialog = Make();
    // The dialog starts one level down, so it must change parent as well as order, ending after
    // "Later" among the canvas's children.
    dialog.Owner().SetParent(inner);
    dialog.SetOnTopCanvas();
    EXPECT_EQ(dialog.Owner().Parent(), canvas);
    EXPECT_EQ(canvas->Children().back(), &dialog.Owner());
    EXPECT_LT(later->SiblingIndex(), dialog.Owner().SiblingIndex());
}
