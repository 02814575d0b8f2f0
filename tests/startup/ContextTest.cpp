/*
 * Checks which Context is the live one and what its static getters return. The fixture builds a
 * context object with three helpers beside it. The first context becomes Instance, finds those
 * helpers and stays through a scene load. A later one marks itself redundant and its object is
 * gone after the next step. The last test ends one engine and starts another, since the static
 * state must not carry over.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/cloud/ServicesHelper.h"
#include "foundation/common/SceneData.h"
#include "foundation/runtime/ThreadHelper.h"
#include "startup/Context.h"

using Library::Common::Context;

namespace {

class ContextTest : public testing::Test {
protected:
    ContextTest() {
        // Registered with an empty builder so that LoadScene("Main") has a scene to open.
        eng.Scenes().Register("Main", 1, [](engine::Scene&) {});
    }

    // A context object with the helpers the editor puts beside it.
    Context* MakeContext(const char* name) {
        auto* object = engine::GameObject::Create(name);
        // The object stays inactive while its components are added and is activated last, so the
        // helpers are already beside the context when it becomes active.
        object->SetActive(false);
        object->AddComponent<App::ServicesHelper>();
        object->AddComponent<Library::Common::ThreadHelper>();
        object->AddComponent<Library::Common::SceneData>();
        auto* context = object->AddComponent<Context>();
        object->SetActive(true);
        return context;
    }

    engine::Engine eng;
};

TEST_F(ContextTest, TheFirstContextLivesOnTakesItsHelpersAndKeepsTheScreenAwake) {
    // Set to true first, so that the false read below can only come from the new context.
    Context::GDPRAccepted = true;
    Context* context = MakeContext("Context");
    EXPECT_EQ(Context::Instance(), context);
    EXPECT_FALSE(context->Redundant());
    EXPECT_FALSE(Context::GDPRAccepted);
    EXPECT_EQ(Context::GetSceneData(), context->GetComponent<Library::Common::SceneData>());
    EXPECT_EQ(Context::GetThreadHelper(), context->GetComponent<Library::Common::ThreadHelper>());
    EXPECT_NE(Context::GetServicesHelper(), nullptr);
    EXPECT_EQ(Context::GetDataHelper(), nullptr) << "not on its object";
    EXPECT_EQ(Context::GetMusicPlayer(), nullptr);

    // Moves the value away from SLEEP_NEVER, so the check after one step proves that the context
    // sets it.
    engine::Application::SetSleepTimeout(engine::Application::SLEEP_SYSTEM_SETTING);
    eng.Step();
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::SLEEP_NEVER);

    eng.Scenes().LoadScene("Main");
    EXPECT_EQ(Context::Instance(), context) << "it survives scene changes";
    EXPECT_NE(Context::GetSceneData(), nullptr);
}

TEST_F(ContextTest, ALaterContextRemovesItselfAndLeavesTheLiveOne) {
    Context* live = MakeContext("Context");
    Context* later = MakeContext("Context in a later scene");
    EXPECT_TRUE(later->Redundant());
    EXPECT_EQ(Context::Instance(), live);
    EXPECT_EQ(Context::GetSceneData(), live->GetComponent<Library::Common::SceneData>());
    // Redundant is known at once, but the object itself goes only with the next step.
    eng.Step();
    EXPECT_EQ(engine::GameObject::Find("Context in a later scene"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Context"), nullptr);
}

TEST(ContextAcrossEngines, AContextOfAnEngineThatWentIsNoLongerLive) {
    {
        engine::Engine eng;
        engine::GameObject::Create("Context")->AddComponent<Context>();
        ASSERT_NE(Context::Instance(), nullptr);
    }
    engine::Engine next;
    EXPECT_EQ(Context::Instance(), nullptr);
    auto* context = engine::GameObject::Create("Context")->AddComponent<Context>();
    EXPECT_EQ(Context::Instance(), context);
}

} // namespace
