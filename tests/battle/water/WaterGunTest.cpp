/*
 * Checks how a gun's shoot clip picks the spawners and effects to switch on, and which collision
 * layers its parts get. Guns are built from JSON put together per test: the clip's events call
 * Shoot with an index, and the fixture turns the spawner and effect states into lists of flags. A
 * fired spawner stays marked until StopAction, so a list shows what has fired up to that moment.
 */
#include "tests/battle/water/WaterWorld.h"

#include <nlohmann/json.hpp>

#include "battle/water/Blaster.h"
#include "engine/Log.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Templates.h"

namespace water_test {
namespace {

// A gun of three spawners and three effects whose clip shoots `shots` in turn.
nlohmann::json ThreeSpawnerGun(const std::string& shots, int effects = 3) {
    // The three spawners are identical, so a difference in the flags can come only from the index
    // passed to Shoot. An empty `shots` gives a clip without events.
    std::string spawner = R"({"DropObject": "Water/Droplet", "DropCount": 2, "DelayBetweenParticles": 0.05,
                               "Speed": 5, "rotation": 135})";
    return nlohmann::json::parse(R"({"type": "BLASTER", "state": "BEFORE_TIMER", "actionType": "ATTACK_LONG_DISTANCE",
        "shoot": "shoot", "clips": [{"name": "shoot", "length": 1, "events": [)" +
                                 shots + R"(]}],
        "shootEffects": )" + std::to_string(effects) +
                                 R"(, "spawners": [)" + spawner + "," + spawner + "," + spawner + "]}");
}

class WaterGunTest : public WaterWorld {
protected:
    WaterUsedWeaponBase* Make(const nlohmann::json& data) {
        const std::string name = "Test/Gun" + std::to_string(++_made);
        // The lambda copies the data because the registry keeps it after this call. The JSON is
        // read when the template is instantiated, so a DataError for bad data leaves Make from the
        // line below.
        engine::Templates::Get().Register(name, [data](engine::GameObject& root, const nlohmann::json&) {
            ReadWaterGunData(data, *root.AddComponent<App::Battle::Blaster>());
        });
        auto* gun = engine::Scopes::OfActiveScene().Instantiate<WaterUsedWeaponBase>(name);
        gun->Setup(Weapons().Require(WeaponType::BLASTER), 0, nullptr);
        gun->SetupCollision(true);
        engine.Step();
        return gun;
    }
    static std::vector<bool> Spawning(const WaterUsedWeaponBase& gun) {
        std::vector<bool> out;
        for (auto* spawner : gun.waterSpawner) out.push_back(spawner->IsSpawning());
        return out;
    }
    static std::vector<bool> Shown(const WaterUsedWeaponBase& gun) {
        std::vector<bool> out;
        for (auto* effect : gun.shootEffect) out.push_back(effect->ActiveSelf());
        return out;
    }
    // Gives each gun in a test its own template name, since their data differ.
    int _made = 0;
};

TEST_F(WaterGunTest, TheShootClipFiresTheSpawnersItNamesAtTheirMoments) {
    auto* gun = Make(ThreeSpawnerGun(
        R"({"time": 0.1, "function": "Shoot", "int": 1}, {"time": 0.5, "function": "Shoot", "int": 2})"));
    gun->UseWeapon(false); // a water gun starts whatever it is asked
    // The clip is sampled between its events: at 0.2 s only the shot at 0.1 s has fired, at 0.6 s
    // the one at 0.5 s as well. Spawner 0 is never named and stays off.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Spawning(*gun), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Shown(*gun), (std::vector<bool>{true, false, false})); // the first effect, whatever the spawner
    engine.RunSeconds(0.4f);
    EXPECT_EQ(Spawning(*gun), (std::vector<bool>{false, true, true}));

    gun->StopAction();
    EXPECT_EQ(Spawning(*gun), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(*gun), (std::vector<bool>{false, false, false}));
}

TEST_F(WaterGunTest, AShotOfEverySpawnerShowsEveryEffectAndNeedsNone) {
    // Index -1 means all spawners. Such a shot is accepted even from a gun with no effects.
    auto* gun = Make(ThreeSpawnerGun(R"({"time": 0.1, "function": "Shoot", "int": -1})", 0));
    gun->StartAction();
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Spawning(*gun), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(gun->shootEffect.empty());
}

TEST_F(WaterGunTest, ABadShotIndexIsRejectedWithTheTemplateAndIgnoredWhenCalled) {
    EXPECT_THROW(Make(ThreeSpawnerGun(R"({"time": 0.1, "function": "Shoot", "int": 3})")), engine::DataError);
    EXPECT_THROW(Make(ThreeSpawnerGun(R"({"time": 0.1, "function": "Shoot", "int": 0})", 0)), engine::DataError);

    auto* gun = Make(ThreeSpawnerGun(""));
    engine::Log::Capture capture;
    // A direct call does not pass through the template check, so the bad index is only logged and
    // no spawner starts.
    gun->Shoot(7);
    EXPECT_EQ(Spawning(*gun), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(capture.Contains("Shoot(7) on"));
}

TEST_F(WaterGunTest, TheSideSetsTheLayersOfTheGunItsSpawnersAndTheirDroplets) {
    for (bool isPlayer : {true, false}) {
        auto* gun = Gun("Weapons/BLASTER", WeaponType::BLASTER, 0, isPlayer);
        EXPECT_EQ(gun->Owner().Layer(), engine::LayerMask::NameToLayer(isPlayer ? "Player" : "Enemy"));
        auto& spawner = *gun->waterSpawner.front();
        EXPECT_EQ(spawner.Owner().Layer(),
                  engine::LayerMask::NameToLayer(isPlayer ? "ProjectilePlayer" : "ProjectileEnemy"));
        // Makes the droplets without firing, so that their layer and tag can be read.
        spawner.SetupParticles(false);
        EXPECT_EQ(Droplet(spawner, 0)->Owner().Layer(),
                  engine::LayerMask::NameToLayer(isPlayer ? "waterPlayer" : "waterEnemy"));
        EXPECT_EQ(Droplet(spawner, 0)->Owner().Tag(), "Metaball_liquid");
    }
}

} // namespace
} // namespace water_test
