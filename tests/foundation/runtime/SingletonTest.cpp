#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/runtime/Singleton.h"

using CodeBase::Infrastructure::Singleton;

namespace singleton_test::Effects {

class EffectPool : public Singleton<EffectPool> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        Instance(); // a singleton may reach itself while it is being made
    }
};

} // namespace singleton_test::Effects

using singleton_test::Effects::EffectPool;

TEST(Singleton, MakesOneNamedInstanceWhenNoneExists) {
    engine::Engine eng;
    EffectPool& pool = EffectPool::Instance();
    EXPECT_EQ(&EffectPool::Instance(), &pool);
    EXPECT_EQ(pool.Owner().Name(), "[SINGLETON] singleton_test.Effects.EffectPool");
    EXPECT_EQ(pool.awakes, 1);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EffectPool>().size(), 1u);
}

TEST(Singleton, TakesTheOneInTheSceneAndFindsAgainAfterADestruction) {
    engine::Engine eng;
    auto* placed = engine::GameObject::Create("Effects")->AddComponent<EffectPool>();
    EXPECT_EQ(&EffectPool::Instance(), placed);

    engine::GameObject::Destroy(&placed->Owner());
    eng.Step();
    // The freed object's address may be reused, so the new one is told apart by its name.
    EffectPool& made = EffectPool::Instance();
    EXPECT_EQ(made.Owner().Name(), "[SINGLETON] singleton_test.Effects.EffectPool");

    // Destroying any instance forgets the known one; the next request finds the survivor.
    auto* second = engine::GameObject::Create("More effects")->AddComponent<EffectPool>();
    engine::GameObject::Destroy(second);
    eng.Step();
    EXPECT_EQ(&EffectPool::Instance(), &made);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EffectPool>().size(), 1u);
}

TEST(Singleton, AnInstanceOfAnEarlierEngineIsNotKept) {
    {
        engine::Engine first;
        EffectPool::Instance();
    }
    engine::Engine second;
    EffectPool& pool = EffectPool::Instance();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EffectPool>().size(), 1u);
    EXPECT_EQ(pool.awakes, 1);
}
