/*
 * Shows the consent view under a test canvas, taps it with a simulated finger and checks what the
 * player's answer changes. ShowGdpr reads the stored answer first: it either raises Accepted at
 * once or builds the view under the given parent. A tap on a button then stores the new answer,
 * raises one of the two events and starts the fade that removes the view. Engine time moves only
 * when a test runs it, so pop-in, press and fade can each be inspected midway. A second fixture
 * runs the same service on a content folder that lacks the translation record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/gdpr/Constants/GdprConstants.h"
#include "services/gdpr/Enum/GdprState.h"
#include "services/gdpr/Service/GdprService.h"

using engine::GameObject;
using Vantrel::GDPR::Logic::Enum::GdprState;
using Vantrel::GDPR::Logic::Service::GdprService;

namespace {

// A screen canvas with the rectangle the consent view is shown under, and a finger.
class GdprServiceTest : public ::testing::Test {
protected:
    // Takes the settings as an argument because eng is built from them before the body runs; a
    // derived fixture has no later chance to change the content folder.
    explicit GdprServiceTest(engine::Engine::Settings settings = {}) : eng(std::move(settings)) {
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        parent = engine::RectTransform::Create("GdprParent", canvas);
        auto* rect = parent->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        // Counters instead of flags, so a test can tell an event raised twice from one raised
        // once.
        gdpr.Accepted().AddListener([this] { ++accepted; });
        gdpr.Decline().AddListener([this] { ++declined; });
    }

    void Show() { gdpr.ShowGdpr(&parent->GetTransform()); }
    // Shows the view and lets its panel pop in.
    void ShowAndSettle() {
        Show();
        eng.RunSeconds(0.3f);
    }
    // The key is written out instead of taken from PreferenceKey(), so a changed key fails the
    // tests that read through here. The default of -1 means nothing is stored and can't be
    // mistaken for an answer.
    static int Stored() { return engine::PlayerPrefs::GetInt("GdprService.GDPR:0.0.1", -1); }
    static GameObject* Named(const std::string& name) { return GameObject::Find(name); }
    // The path starts below the view's root object. Call it only while the view exists, since the
    // result of Find is used without a null check.
    static std::string Label(const std::string& path) {
        return GameObject::Find("GDPR(Clone)")->FindChild(path)->GetComponent<engine::Text>()->GetText();
    }

    // Must stay ahead of finger and gdpr: members are initialized in this order, and finger takes
    // a reference to the engine.
    engine::Engine eng;
    engine::PointerDriver finger{eng};
    GdprService& gdpr = GdprService::Instance();
    GameObject* parent = nullptr;
    int accepted = 0;
    int declined = 0;
};

} // namespace

TEST_F(GdprServiceTest, TheVersionKeyIsBuiltFromTheThreeNumbers) {
    EXPECT_EQ(Vantrel::GDPR::Logic::Constants::GdprConstants::GDPR_VERSION(), "GDPR:0.0.1");
    EXPECT_EQ(GdprService::PreferenceKey(), "GdprService.GDPR:0.0.1");
    // With nothing stored yet the state reads as 0, the value that makes the view appear.
    EXPECT_EQ(gdpr.GetGdprState(), 0);
}

TEST_F(GdprServiceTest, AcceptingStoresTheAnswerRaisesAcceptedAndFadesTheViewAway) {
    ShowAndSettle();
    ASSERT_NE(gdpr.Shown(), nullptr);
    EXPECT_EQ(gdpr.Shown()->Owner().Parent(), parent);
    EXPECT_EQ(Label("Panel/Title"), "Before you play");
    EXPECT_EQ(Label("Panel/AcceptButton/Label"), "Accept");
    EXPECT_EQ(Label("Panel/DeclineButton/Label"), "Decline");
    EXPECT_EQ(Label("Panel/And"), "and");
    EXPECT_EQ(Label("Panel/TermsOfUseButton/Label"), "Terms of Use");
    EXPECT_EQ(Label("Panel/PrivacyPolicyButton/Label"), "Privacy Policy");

    // Tap returns the object that took the touch. Comparing it with the button fails the test if
    // something lying over the button catches the finger.
    EXPECT_EQ(finger.Tap(*Named("AcceptButton")), Named("AcceptButton"));
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 0);
    EXPECT_EQ(Stored(), static_cast<int>(GdprState::ACCEPTED));
    finger.Tap(*Named("DeclineButton")); // during the fade: the answer stands
    finger.Tap(*Named("AcceptButton"));
    EXPECT_EQ(declined, 0);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(Stored(), static_cast<int>(GdprState::ACCEPTED));
    eng.RunSeconds(0.6f);
    // The service must forget the view and the object must leave the scene; a pointer kept here
    // would refer to a destroyed view.
    EXPECT_EQ(gdpr.Shown(), nullptr);
    EXPECT_EQ(Named("GDPR(Clone)"), nullptr);
}

TEST_F(GdprServiceTest, DecliningStoresTheAnswerAndRaisesDeclineOnly) {
    ShowAndSettle();
    finger.Tap(*Named("DeclineButton"));
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Stored(), static_cast<int>(GdprState::DECLINED));
    eng.RunSeconds(0.6f);
    EXPECT_EQ(gdpr.Shown(), nullptr);
}

TEST_F(GdprServiceTest, TheStoredAnswerDecidesWhetherTheViewComes) {
    struct Case {
        int stored;
        bool shown;
    };
    // Only a stored 1 skips the view, and it raises Accepted straight away so that the caller can
    // go on. 0 and 2 ask again silently; 7 and -1 ask again and also log that the value is no
    // answer.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{7, true}, Case{-1, true}}) {
        engine::PlayerPrefs::SetInt(GdprService::PreferenceKey(), c.stored);
        // The counter belongs to the fixture and would otherwise carry the accepted case over into
        // the following ones.
        accepted = 0;
        engine::Log::Capture log;
        Show();
        EXPECT_EQ(gdpr.Shown() != nullptr, c.shown) << c.stored;
        EXPECT_EQ(accepted, c.shown ? 0 : 1) << c.stored;
        EXPECT_EQ(log.Contains("is no answer"), c.stored < 0 || c.stored > 2) << c.stored;
        // Takes the view down and runs a frame, so the next case starts without one and Shown()
        // reflects that case alone.
        if (auto* view = gdpr.Shown()) GameObject::Destroy(&view->Owner());
        eng.Step();
    }
}

// Asking again is not enough: the answer has to replace 42, or the question would come back at
// each start.
TEST_F(GdprServiceTest, AStrangeStoredValueIsAskedAgainAndOverwritten) {
    engine::PlayerPrefs::SetInt(GdprService::PreferenceKey(), 42);
    ShowAndSettle();
    finger.Tap(*Named("AcceptButton"));
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(Stored(), static_cast<int>(GdprState::ACCEPTED));
}

TEST_F(GdprServiceTest, AParentMustBeARectangle) {
    try {
        gdpr.ShowGdpr(nullptr);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so the handler below doesn't swallow it.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "GDPR parent can't be null, check it.");
    }
    // A plain object has a transform but no RectTransform, which is refused with its own message,
    // distinct from the null case.
    auto* plain = GameObject::Create("Plain");
    try {
        gdpr.ShowGdpr(&plain->GetTransform());
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "GDPR parent can contains a RectTransform component, check it.");
    }
    EXPECT_EQ(gdpr.Shown(), nullptr);
}

TEST_F(GdprServiceTest, TheLinksOpenTheMakersPages) {
    ShowAndSettle();
    finger.Tap(*Named("TermsOfUseButton"));
    finger.Tap(*Named("PrivacyPolicyButton"));
    // The list is in the order of the taps, so exchanged links would fail as well.
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://vorrel.example/legal/terms-of-use",
                                        "https://vorrel.example/legal/privacy-policy"}));
    // Both counters only go up, so a sum of zero means neither event was raised. Reading the
    // documents is not an answer, and the view stays open.
    EXPECT_EQ(accepted + declined, 0);
    EXPECT_NE(gdpr.Shown(), nullptr);
}

TEST_F(GdprServiceTest, ThePanelPopsInAndButtonsGiveWayUnderTheFinger) {
    Show();
    auto* panel = Named("GDPR(Clone)")->FindChild("Panel");
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(panel->GetTransform().LocalScale(), engine::Vector3{});
    EXPECT_EQ(group->Alpha(), 0);
    eng.RunSeconds(0.3f);
    // The panel comes to rest at a scale of 1.64, not 1, so code that resets it to 1 would shrink
    // it.
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.64f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    auto* button = Named("AcceptButton");
    auto* buttonGroup = button->GetComponent<engine::CanvasGroup>();
    // Held down, not tapped, so the pressed look can settle: alpha falls to 0.75 and scale to 0.9.
    finger.Press(engine::PointerDriver::CenterOf(*button));
    eng.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(buttonGroup->Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.9f);
    // Pressing alone must not answer; the count goes to 1 only after the finger is released.
    EXPECT_EQ(accepted, 0);
    finger.Release();
    eng.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(buttonGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(accepted, 1);
}

namespace {

// A content folder without the consent library's translation record.
class GdprWithoutConfigTest : public GdprServiceTest {
protected:
    // Settings() runs before the base class is constructed, which is allowed only because it is
    // static and touches no member.
    GdprWithoutConfigTest() : GdprServiceTest(Settings()) {}
    ~GdprWithoutConfigTest() override {
        std::error_code ignored;
        // The overload with an error code doesn't throw when the folder can't be removed; an
        // exception leaving a destructor would end the whole test program.
        std::filesystem::remove_all(Folder(), ignored);
    }
    static std::filesystem::path Folder() {
        // The process ID keeps test programs running at the same time out of each other's folders,
        // and it gives setup and cleanup the same path.
        return std::filesystem::temp_directory_path() / ("vorrel-gdpr-content-" + std::to_string(::getpid()));
    }
    static engine::Engine::Settings Settings() {
        const std::filesystem::path source = VORREL_SOURCE_DIR "/data";
        const auto folder = Folder();
        std::filesystem::create_directories(folder / "settings");
        std::filesystem::create_directories(folder / "localization");
        // Only this record and the terms are copied, so the translation record is the one thing
        // the view lacks. Overwriting lets a folder left behind under the same process ID be
        // reused instead of making the copy throw.
        std::filesystem::copy_file(source / "settings/GdprSettings.json", folder / "settings/GdprSettings.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(source / "localization/Terms.json", folder / "localization/Terms.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Engine::Settings settings;
        settings.contentFolder = folder.string();
        return settings;
    }
};

} // namespace

TEST_F(GdprWithoutConfigTest, AMissingTranslationRecordFailsTheShowAndLeavesNothing) {
    try {
        Show();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Can't load gdpr translation config with equal name. Check Directory "
                     "(Vantrel->GDPR->Resources->GdprConfigs). If config contains, check its name. Its name must be "
                     "(GdprTranslationConfig)");
    }
    eng.Step();
    EXPECT_EQ(gdpr.Shown(), nullptr);
    // The failed call must not leave a half-built view under the parent, where it could cover the
    // screen with no way to answer.
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_EQ(accepted + declined, 0);
}
