/*
 * Checks how data passes from scene to scene: what is added while one scene runs can be read after
 * the next load and is gone after the load that follows. Every test gets a fresh engine with two
 * empty scenes and one component whose object outlives scene loads, so the same instance takes
 * part in each hand-over.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/common/SceneData.h"

using Library::Common::SceneData;

namespace {

// A scene data that survives scene changes, as the context's is.
class SceneDataTest : public testing::Test {
protected:
    SceneDataTest() {
        eng.Scenes().Register("Main", 1, [](engine::Scene&) {});
        eng.Scenes().Register("BattleScene", 2, [](engine::Scene&) {});
        auto* object = engine::GameObject::Create("Context");
        engine::SceneManager::Get().DontDestroyOnLoad(object);
        data = object->AddComponent<SceneData>();
    }
    void Load(const char* scene) { eng.Scenes().LoadScene(scene); }

    engine::Engine eng;
    SceneData* data = nullptr;
};

TEST_F(SceneDataTest, WhatASceneAddsIsReadInTheNextSceneOnly) {
    data->AddString("enemy", "Bob");
    data->AddString("enemy", "Rob");
    data->AddObject("level", 7);
    EXPECT_EQ(data->GetString("enemy"), "") << "writes go to the next scene";
    EXPECT_FALSE(data->GetObject("level").has_value());

    Load("BattleScene");
    EXPECT_EQ(data->GetString("enemy"), "Rob") << "the last write of a key";
    // The cast must name the exact type that was put in: 7 went in as an int, and another type
    // would throw.
    EXPECT_EQ(std::any_cast<int>(data->GetObject("level")), 7);
    EXPECT_EQ(data->GetString("missing"), "");
    EXPECT_FALSE(data->GetObject("missing").has_value());

    Load("Main");
    EXPECT_EQ(data->GetString("enemy"), "") << "gone after the second load";
    EXPECT_FALSE(data->GetObject("level").has_value());
}

TEST_F(SceneDataTest, WhileDisabledItHandsNothingOverAndEnablingStartsAfresh) {
    data->AddString("enemy", "Bob");
    data->SetEnabled(false);
    Load("BattleScene");
    EXPECT_EQ(data->GetString("enemy"), "");

    // Had enabling kept what was waiting, this load of Main would hand over Bob, written before
    // the disabling.
    data->SetEnabled(true);
    Load("Main");
    EXPECT_EQ(data->GetString("enemy"), "") << "enabling emptied both bundles";

    data->AddString("enemy", "Rob");
    Load("BattleScene");
    EXPECT_EQ(data->GetString("enemy"), "Rob");
}

} // namespace
