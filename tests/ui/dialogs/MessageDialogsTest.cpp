/*
 * Checks the dialogs that show a message and take an answer: pop-ups, toasts, three-button
 * questions, the save notice and the passive battle result. Most are made by Open, which
 * instantiates a template through the active scene's container, shows it on the main canvas and
 * steps once so that its buttons are bound. Answers are then given by raising a button's click
 * event directly, and results are read from texts, handler logs, sounds or stored counters. The
 * passive result also needs the data service, which has to be initialized before that dialog
 * opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "tests/ui/dialogs/DialogTestScene.h"
#include "ui/dialogs/PassiveDialog.h"
#include "ui/dialogs/PopupController.h"
#include "ui/dialogs/SaveProgressDialog.h"
#include "ui/dialogs/TaxDialogs.h"
#include "ui/dialogs/ThreeButtonDialog.h"
#include "ui/dialogs/Toast.h"

using namespace Library::Dialogs;
using CodeBase::Infrastructure::CounterType;
using dialog_test::DialogTestScene;

namespace {

class MessageDialogsTest : public ::testing::Test, public DialogTestScene {
protected:
    // The order matters: the scene's container makes the copy, Show places it on the canvas, and
    // only the step after that binds the buttons. A Click before the step would find no handlers.
    template <class T>
    T& Open(const std::string& templateName) {
        auto* dialog = engine::Scopes::OfActiveScene().Instantiate<T>(templateName);
        dialog->Show(*canvas->GetComponent<engine::RectTransform>());
        engine.Step(); // started: buttons bound
        return *dialog;
    }
    // Raises the event without a pointer or a frame, so effects can be checked on the very next
    // line.
    static void Click(engine::Ref<engine::Button>& button) { button->OnClick().Invoke(); }
};

} // namespace

TEST_F(MessageDialogsTest, WaitingPopUpsComeBackLastFirst) {
    auto* holder = engine::GameObject::Create("Popups");
    auto* popups = holder->AddComponent<PopupController>();
    auto* popup = engine::GameObject::Create("Popup", holder);
    popup->SetActive(false);
    popups->Popup = popup;
    popups->Header = engine::GameObject::Create("Header", popup)->AddComponent<engine::Text>();
    popups->Body = engine::GameObject::Create("Body", popup)->AddComponent<engine::Text>();

    // The first pop-up is shown at once and the next two wait, hence header "A" and two waiting
    // entries.
    popups->showPopup("A", "a");
    popups->showPopup("B", "b");
    popups->showPopup("C", "c");
    EXPECT_EQ(popups->Header->GetText(), "A");
    EXPECT_EQ(popups->Waiting().size(), 2u);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        // Each close shows the most recently added waiting pop-up: C first, then B.
        popups->closePopup();
        shown.push_back(popups->Header->GetText() + popups->Body->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Cc", "Bb"}));
    EXPECT_TRUE(popup->ActiveSelf());
    // B is still on screen after the loop and nothing waits any more, so this close hides the
    // pop-up object itself.
    popups->closePopup();
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(MessageDialogsTest, AToastClosesItselfAfterTwoSecondsOrAtATap) {
    auto& parent = *canvas->GetComponent<engine::RectTransform>();
    auto* toast = engine::Templates::Get().Instantiate("Toast")->GetComponent<Toast>();
    toast->Show(parent, "TOAST_TEXT", "TOAST_TITLE");
    EXPECT_EQ(toast->_titleText->GetComponent<engine::Text>()->GetText(), "TOAST_TITLE") << "an untranslated term";
    engine::Ref<Toast> held(toast);
    int frames = 0;
    // The limit of 200 frames makes a toast that stays open fail the test instead of hanging it.
    while (held && frames < 200) {
        engine.Step();
        ++frames;
    }
    EXPECT_FALSE(held);
    // At 60 frames a second two seconds are 120 frames; the tolerance of 2.5 frames accepts 118 to
    // 122.
    EXPECT_NEAR(frames / 60.0, 2.0, 2.5 / 60) << frames;
    EXPECT_TRUE(TakeSounds().empty()) << "a toast is silent";
    EXPECT_FALSE(dialogs->HasActiveDialog());

    auto* tapped = engine::Templates::Get().Instantiate("Toast")->GetComponent<Toast>();
    tapped->Show(parent, "T", "T");
    engine::Ref<Toast> second(tapped);
    engine::PointerDriver(engine).Tap(*tapped->_closeArea->GetGameObject());
    EXPECT_FALSE(second);
    // 150 frames are 2.5 seconds, longer than a toast's life, so a timer that outlived the tapped
    // toast would fire within this loop.
    for (int i = 0; i < 150; ++i) engine.Step(); // its timer died with it
}

TEST_F(MessageDialogsTest, AnAnswerRunsOnlyItsHandlersAndCloses) {
    auto& dialog = Open<ThreeButtonDialog>("ThreeButtonDialog");
    std::vector<std::string> heard;
    // The setters return the dialog and can be chained. Adding a second negative handler keeps the
    // first, and the two run in the order they were added.
    dialog.SetTitle("TITLE")
        .SetMessage("MESSAGE")
        .AddPositiveHandler([&] { heard.push_back("positive"); })
        .AddNegativeHandler([&] { heard.push_back("negative"); })
        .AddNegativeHandler([&] { heard.push_back("negative again"); })
        .SetNeutralEnabled(false);
    EXPECT_FALSE(dialog._neutralButton->Owner().ActiveSelf());
    EXPECT_EQ(dialog.TxtMessage()->Term(), "MESSAGE");
    Click(dialog._negativeButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"negative", "negative again"}));
    EXPECT_FALSE(dialog.Visible());

    // A fresh copy has its neutral button enabled and no handlers, which tests closing on its own.
    auto& plain = Open<ThreeButtonDialog>("ThreeButtonDialog");
    Click(plain._neutralButton);
    EXPECT_FALSE(plain.Visible()) << "no handler: it just closes";
}

TEST_F(MessageDialogsTest, TheSaveNoticeClosesOnOkAndTheConfirmationShellOnlyCloses) {
    auto* notice = dialogs->ShowSaveProgressPopup<SaveProgressDialog>();
    engine.Step();
    Click(notice->okButton);
    EXPECT_FALSE(dialogs->HasActiveDialog());
    EXPECT_NE(dialogs->ShowLoadProgressPopup<LoadProgressDialog>(), nullptr);

    auto& shell = Open<TaxDialogs>("TaxDialogs");
    int applied = 0;
    shell.SetApplyHandler([&](float, int64_t) { ++applied; }).Setup(1, 0, 10, nullptr);
    EXPECT_TRUE(shell.Active());
    Click(shell._acceptButton);
    // Both clicks happen in the same frame: the second reaches a dialog that is already hidden and
    // must change nothing. The apply handler is not run by either.
    Click(shell._acceptButton);
    EXPECT_FALSE(shell.Visible());
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(TakeSounds().back(), "window_cls_01");
}

// Mended: the money is credited by Hide only, and once.
TEST_F(MessageDialogsTest, ThePassiveResultCreditsItsBattlesAtStartAndItsMoneyOnlyThroughHide) {
    // Must come before Open: the dialog credits its battles when it starts, and the service has to
    // be ready by then.
    InitializeData();
    CodeBase::Infrastructure::CounterUtility counters(data, *bus);
    auto& dialog = Open<PassiveDialog>("PassiveDialog");
    const int wins = std::stoi(dialog.winCount->GetText());
    const int defeats = std::stoi(dialog.defeatedCount->GetText());
    // Equality with the drawn numbers holds because the store is fresh and its counters begin at
    // zero.
    EXPECT_EQ(counters.GetMoney(CounterType::BATTLES_WIN), wins);
    EXPECT_EQ(counters.GetMoney(CounterType::BATTLES_LOOSE), defeats);
    const int money = static_cast<int>(dialog.MoneyValue());
    EXPECT_GE(money, 35);
    EXPECT_LE(money, 49);
    EXPECT_EQ(dialog.moneyText->GetText(), "+" + std::to_string(money));
    // Read after the dialog has started, so the comparison below covers only what Hide adds.
    const float before = counters.GetMoney(CounterType::DEFAULT_MONEY);
    dialog.Hide();
    // The second Hide must not credit again: the total stays at `before + money`.
    dialog.Hide();
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), before + money);

    auto& forced = Open<PassiveDialog>("PassiveDialog");
    // Closing by force skips the credit, so the balance is the same as after the first dialog.
    forced.ForceHide();
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), before + money);

    // Equal counts highlight the defeats: draw until a dialog shows them.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        // Seeding before each dialog makes its draw repeatable, so the search ends at the same
        // seed on each run.
        engine::Random::InitState(seed);
        auto& drawn = Open<PassiveDialog>("PassiveDialog");
        const bool equal = drawn.winCount->GetText() == drawn.defeatedCount->GetText();
        // Strictly greater: with 7 wins and 7 defeats this is false, and the highlight goes to the
        // defeats.
        const bool winsAhead = std::stoi(drawn.winCount->GetText()) > std::stoi(drawn.defeatedCount->GetText());
        EXPECT_EQ(drawn.winBack->Sprite(), winsAhead ? "passive_back_highlight" : "passive_back_plain");
        EXPECT_EQ(drawn.defeatingBack->Sprite(), winsAhead ? "passive_back_plain" : "passive_back_highlight");
        drawn.ForceHide();
        // Leaves only after the checks above have run on an equal draw, so the test cannot pass
        // without having seen that case.
        if (equal) return;
    }
    FAIL() << "no draw gave equal counts";
}
