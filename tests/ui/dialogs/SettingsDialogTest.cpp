/*
 * Starts the whole game, brings it to the garage scene and opens the settings dialog there, then
 * compares its widgets with the stored preferences, the audio volume, the current language and the
 * saved data. SetUp fixes the order: the consent preference, the game start, the first battle,
 * then "Main". Cloud saves and loads take time, so tests wait for them with bounded runs, using
 * the dialog's closing controls as the sign that an operation is over. Tests that imitate a busy
 * cloud set a static flag, which TearDown clears.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"
#include "core/CounterType.h"
#include "core/IDataService.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/Scopes.h"
#include "foundation/CounterUtility.h"
#include "foundation/cloud/SavingHelper.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"
#include "startup/states/GameLoopState.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/dialogs/SaveProgressDialog.h"
#include "ui/dialogs/SettingsDialog.h"

using namespace CodeBase::Infrastructure;
using Library::Dialogs::SettingsDialog;
using sdk::LocalizationManager;

namespace {

// The running game in the garage ("Main"), past consent and the first battle's start.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be stored before the game starts, so that start-up finds consent already given
        // and goes on to the battle.
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        StartGame();
        ASSERT_TRUE(_engine.RunUntil([&] { return Active<States::BattleGameState>(); }, 600));
        GoToMain();
    }
    // The flag is static and outlives the engine; left true, it would make the next test's cloud
    // operations look busy.
    void TearDown() override { App::SavingHelper::InAction = false; }

    GameStateMachine& Machine() { return engine::Scopes::Project().Resolve<GameStateMachine>(); }
    IDataService& Data() { return engine::Scopes::Project().Resolve<IDataService>(); }
    // The bootstrapper is looked up first, so the state machine is resolved only once the game has
    // one in the scene. The cast gives null when another state is active.
    template <class TState>
    bool Active() {
        return engine::GameObject::FindObjectOfType<GameBootstrapper>() &&
               dynamic_cast<TState*>(Machine().ActiveState());
    }
    void GoToMain() {
        Machine().Enter<States::LoadLevelState, std::string>("Main");
        // A failure here returns from this helper only, but when it happens during SetUp it also
        // keeps the test body from running.
        ASSERT_TRUE(_engine.RunUntil([&] { return Active<States::GameLoopState>(); }, 600));
    }
    SettingsDialog& Open() {
        engine::GameObject::FindObjectOfType<Library::Dialogs::DialogsContainer>()->ShowSettingsDialog();
        // The dialog reads its stored values and fills its widgets when it starts, which this step
        // brings about.
        _engine.Step();
        auto* dialog = engine::GameObject::FindObjectOfType<SettingsDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Both ways of closing must be available: the close button and the area around the dialog. A
    // running cloud operation blocks them.
    static bool Closable(SettingsDialog& dialog) {
        return dialog._closeButton->Interactable() && dialog._hideDialogButtonArea->Interactable();
    }
    float Money() { return engine::Scopes::Project().Resolve<CounterUtility>().GetMoney(CounterType::DEFAULT_MONEY); }
    void AddMoney(float amount) {
        engine::Scopes::Project().Resolve<CounterUtility>().AppendMoney(CounterType::DEFAULT_MONEY, amount);
    }

    engine::Engine _engine;
};

} // namespace

// With no preference stored the volume falls back to 1, and the slider, label, icon and listener
// all have to agree on it.
TEST_F(SettingsDialogTest, WithoutAStoredVolumeTheSliderIsFullAndTheSoundOn) {
    auto& dialog = Open();
    EXPECT_FLOAT_EQ(dialog._musicSlider->Value(), 1);
    EXPECT_EQ(dialog.soundText->GetText(), LocalizationManager::GetTranslation("SOUND_ON"));
    EXPECT_EQ(dialog.soundImg->Sprite(), dialog.active);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_EQ(dialog.lang->GetText(), "en");
}

TEST_F(SettingsDialogTest, TheSliderSetsAndStoresTheVolumeWithTheSwitchAtFiveHundredths) {
    auto& dialog = Open();
    struct Case {
        float value;
        bool on;
    };
    // The threshold belongs to the on side: 0.04 is off and 0.05 is on. The values alternate so
    // that the switch is seen changing in both directions.
    for (const Case& c : std::vector<Case>{{0.04f, false}, {0.05f, true}, {0, false}, {0.7f, true}}) {
        SCOPED_TRACE(c.value);
        dialog._musicSlider->SetValue(c.value);
        // The fallback of -1 lies outside the tested values, so a volume that was not stored
        // cannot pass.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(SettingsDialog::MUSIC_VOLUME, -1), c.value);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.value);
        EXPECT_EQ(dialog.soundText->GetText(), c.on ? "Sound on" : "Sound off");
        EXPECT_EQ(dialog.soundImg->Sprite(), c.on ? dialog.active : dialog.nonActive);
    }
}

TEST_F(SettingsDialogTest, ReopenedItShowsTheStoredVolume) {
    // Written before the dialog opens, because it is read at start; 0.02 is under the 0.05
    // threshold, hence the inactive icon.
    engine::PlayerPrefs::SetFloat(SettingsDialog::MUSIC_VOLUME, 0.02f);
    auto& dialog = Open();
    EXPECT_FLOAT_EQ(dialog._musicSlider->Value(), 0.02f);
    EXPECT_EQ(dialog.soundImg->Sprite(), dialog.nonActive);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.02f);
}

TEST_F(SettingsDialogTest, LanguagesCycleBothWaysAndTheLabelsChangeInTheSameFrame) {
    // A volume under the threshold keeps the sound off, so each language is checked against its
    // word for "off".
    engine::PlayerPrefs::SetFloat(SettingsDialog::MUSIC_VOLUME, 0.01f);
    auto& dialog = Open();               // English, German, Russian... as Terms.json lists them: en, ru, de
    dialog.prevLang->OnClick().Invoke(); // the first wraps to the last
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "de");
    EXPECT_EQ(dialog.lang->GetText(), "de");
    // No frame is stepped between the click and this check: the label has to be translated within
    // the click itself.
    EXPECT_EQ(dialog.soundText->GetText(), "Ton aus");
    dialog.nextLang->OnClick().Invoke(); // the last wraps to the first
    EXPECT_EQ(dialog.lang->GetText(), "en");
    dialog.nextLang->OnClick().Invoke();
    EXPECT_EQ(dialog.lang->GetText(), "ru");
    EXPECT_EQ(dialog.soundText->GetText(), "Звук выключен"); // still below 0.05, now in Russian
}

TEST_F(SettingsDialogTest, TheLinkButtonsOpenThePagesAndTheMail) {
    auto& dialog = Open();
    for (auto* button : {&dialog.insta, &dialog.vk, &dialog.facebook, &dialog.youtube, &dialog.mail})
        (*button)->OnClick().Invoke();
    // The addresses are compared in the order of the clicks, so a button wired to another page's
    // address would be noticed.
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{CodeBase::Constants::PHOTO_PAGE, CodeBase::Constants::SOCIAL_PAGE,
                                        CodeBase::Constants::SECOND_SOCIAL_PAGE, CodeBase::Constants::VIDEO_CHANNEL,
                                        CodeBase::Constants::GetMail()}));
}

TEST_F(SettingsDialogTest, ACloudSaveAndLoadBringTheSavedStateBackInTheReloadedGarage) {
    AddMoney(500);
    const float saved = Money();
    auto& dialog = Open();
    // Capturing starts before the click, so messages logged during the save are caught from its
    // first moment.
    engine::Log::Capture log;
    dialog.save->OnClick().Invoke();
    EXPECT_FALSE(Closable(dialog)) << "a running save keeps the dialog open";
    // The closing controls come back when the save has finished, so waiting for them also waits
    // for the log lines and the notice checked next.
    ASSERT_TRUE(_engine.RunUntil([&] { return Closable(dialog); }, 120));
    EXPECT_TRUE(log.Contains("[SavingHelper] - completeHandler"));
    EXPECT_TRUE(log.Contains("[SavingHelper] - completeHandler : True"));
    EXPECT_NE(engine::GameObject::FindObjectOfType<Library::Dialogs::SaveProgressDialog>(), nullptr);
    EXPECT_GT(Data().GetLastSavedTime().Ticks(), 0) << "the save time is stored";

    // Moves the balance away from the saved one, so that only a real load can bring it back from
    // `saved + 1000` to `saved`.
    AddMoney(1000);
    ASSERT_EQ(Money(), saved + 1000);
    // Kept for its address alone: after the reload it serves to tell the new container from the
    // old one and is not dereferenced.
    auto* oldContainer = engine::GameObject::FindObjectOfType<Library::Dialogs::DialogsContainer>();
    dialog.load->OnClick().Invoke();
    EXPECT_FALSE(Closable(dialog));
    ASSERT_TRUE(_engine.RunUntil([&] { return Money() == saved; }, 120)) << "the loaded records are applied";
    // The records are applied while the old garage is still running; the reload follows later.
    EXPECT_TRUE(Active<States::GameLoopState>());
    // Stops just short of the two-second delay, so the state change awaited below falls after it.
    _engine.RunSeconds(1.9f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveScene().Name(), "Main");
    ASSERT_TRUE(_engine.RunUntil([&] { return !Active<States::GameLoopState>(); }, 60)) << "2 s later: LoadLevelState";
    // The old scene's objects are gone by now, so `dialog` must not be used from here on.
    ASSERT_TRUE(_engine.RunUntil([&] { return Active<States::GameLoopState>(); }, 600));
    EXPECT_NE(engine::GameObject::FindObjectOfType<Library::Dialogs::DialogsContainer>(), oldContainer) << "reloaded";
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SettingsDialog>(), nullptr);
    // Checked again because the reloaded scene must start from the loaded balance, not from the
    // one held before.
    EXPECT_EQ(Money(), saved);
}

TEST_F(SettingsDialogTest, ALoadFromAnEmptyCloudOrOneThatNeverAnswersLetsTheDialogClose) {
    auto& dialog = Open();
    dialog.load->OnClick().Invoke();
    ASSERT_TRUE(_engine.RunUntil([&] { return Closable(dialog); }, 120)) << "an empty cloud";
    EXPECT_EQ(engine::SceneManager::Get().ActiveScene().Name(), "Main");

    App::SavingHelper::InAction = true; // another cloud operation runs: the load never answers
    engine::Log::Capture log;
    dialog.load->OnClick().Invoke();
    // The check brackets the time limit: half a second before it the dialog is still locked, and
    // one more second goes half a second past it.
    _engine.RunSeconds(SettingsDialog::LOAD_TIME_LIMIT - 0.5f);
    EXPECT_FALSE(Closable(dialog));
    _engine.RunSeconds(1);
    EXPECT_TRUE(Closable(dialog));
    // Giving up has to leave a warning as the last log entry.
    EXPECT_EQ(log.Entries().back().type, engine::LogType::Warning);
}

TEST_F(SettingsDialogTest, ASaveWhileAnotherCloudOperationRunsEndsAtOnceAndShowsNothing) {
    auto& dialog = Open();
    App::SavingHelper::InAction = true;
    dialog.save->OnClick().Invoke();
    // Checked without a step: a refused save must release the controls within the click, not on a
    // later frame.
    EXPECT_TRUE(Closable(dialog));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Library::Dialogs::SaveProgressDialog>(), nullptr);
}
