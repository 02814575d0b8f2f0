#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class GameObject;
}

namespace App::Battle {

class MetaballParticleClass;
class ResizeQuadEffectController;
class WaterUsedWeaponBase;

// A spawner's place in the liquid package: a gun's spawner emits (ParticleSystem); a filler fills a shape
// and cannot emit.
enum class EmissionType { ParticleSystem = 0, FillerCollider = 1 };

// The liquid style the package draws a spawner's droplets with.
struct WaterStyle {
    engine::Color fill;
    engine::Color stroke;
    float alphaCutOff = 0;
    float alphaStroke = 0;
};

// The liquid spawner in a water gun's template: it builds a fixed set of DropCount droplets once, with their
// damage, side and gun, and emits them again at every shot; emission never makes objects.
//
// Spawn with DelayBetweenParticles 0 releases every droplet not in flight at once (immediate mode).
// Otherwise a routine emits one droplet after another, skipping those still in flight and coming back for
// them on later passes (one per frame) until DropCount droplets have left; the spawner then stays marked
// spawning, so a second Spawn before StopSpawning (the gun's stop) emits nothing.
class Pluvik2D_Spawner : public engine::Component {
public:
    Pluvik2D_Spawner* instance = nullptr;
    EmissionType Pluvik2DEmissionType = EmissionType::ParticleSystem;
    std::string DropObject; // the droplet template
    std::vector<engine::GameObject*> WaterDropsObjects;
    std::string ParticlesTag = "Metaball_liquid";
    WaterUsedWeaponBase* EquipmentBase = nullptr; // the gun that owns this spawner
    float size = 1;
    bool ScaleDown = false;
    float LifeTime = 0; // 0 or less: unlimited
    float DelayBetweenParticles = 0;
    float TrailStartSize = 0, TrailEndSize = 0, TrailDelay = 0;
    engine::Color FillColor, StrokeColor;
    float AlphaCutOff = 0.5f, AlphaStroke = 0;
    bool Blending = false;
    bool GlowEffect = false;
    engine::Color GlowColor;
    float GlowSize = 1;
    int GlowSortingOrder = 0;
    engine::Vector2 Dispersion; // (min, max) added to the speed
    engine::Vector2 initSpeed;  // the immediate mode's velocity
    float Speed = 0;
    engine::PhysicsMaterial2D PhysicMat;
    float ColliderSize = 0.5f;
    bool AutoMass = false;
    float Mass = 1;
    float LinearDrag = 0, AngularDrag = 0.05f, GravityScale = 1;
    bool FreezeRotation = false;
    engine::Vector2 SpeedLimiterX{-1000, 1000}, SpeedLimiterY{-1000, 1000};
    int DropCount = 0;
    bool Loop = false;
    int DropsUsed = 0; // in flight
    bool DynamicChanges = false;
    // Raised on every droplet contact with (droplet, other).
    std::vector<std::function<void(engine::GameObject*, engine::GameObject*)>> ContactEnterList;
    int usableDropsCount = 0, DefaultCount = 0;
    std::string _parentNameID = "Pluvik2DParticlesID_";

    int AllBallsCount() const { return _allBallsCount; }
    void AllBallsCount(int count) { _allBallsCount = count; }
    bool IsSpawning() const { return _isSpawning; }
    void IsSpawning(bool spawning) { _isSpawning = spawning; }

    void Spawn() { Spawn(DefaultCount); }
    void Spawn(int count);
    void Spawn(int count, engine::Vector3 position);
    void Spawn(int count, engine::Vector3 position, engine::Vector2 initVelocity, float delay);
    void SpawnAll();
    // Builds the droplets (an emission running stops); with spawnAfterCreated they are emitted at once.
    void SetupParticles(bool spawnAfterCreated);
    void SetupAndThenSpawn() { SetupParticles(true); }
    void StopSpawning();
    // Every droplet in flight back; the spawner ready to emit all of them.
    void Restore();
    void RunSpawner() {
        if (instance) instance->Spawn(instance->DefaultCount);
    }
    void StopSpawner() {
        if (instance) instance->Restore();
    }
    // One droplet's damage: the gun's per-spawner damage over DropCount, rounded half away from zero.
    float GetDamage() const;
    void InvokeContactEnter2D(engine::GameObject* droplet, engine::GameObject* other);
    void SetWaterParams(engine::Color fill, engine::Color stroke, float alphaCutOff, float alphaStroke);
    const WaterStyle& Style() const { return _style; }
    // Called by a droplet that leaves flight.
    void DropLanded() { --DropsUsed; }

    // The droplets' holder object.
    engine::GameObject* Holder() const { return _parent.Get(); }
    // The scene's liquid render quad that this spawner's droplets report to: looked up once for all of them,
    // the first time one of them shows (a scene search per droplet took a tenth of a battle's time).
    ResizeQuadEffectController* RenderQuad();

protected:
    void Awake() override;

private:
    // Droplets leave along the spawner's down axis at Speed; the velocity given to Spawn is not used here.
    engine::Routine Emission(float delay, bool waiting);
    void StartEmission(float delay, bool waiting);
    void SpawnImmediate(engine::Vector3 position, engine::Vector2 velocity, int count);
    // The emission's settings on one droplet leaving now.
    void Prepare(MetaballParticleClass& droplet);
    void ApplyTrail(MetaballParticleClass& droplet) const;
    MetaballParticleClass* DropletAt(size_t index) const;
    engine::Vector2 Down() const;
    // Whether the spawner's world frame is mirrored (the enemy's bath is mirrored along x).
    bool Mirrored() const;

    int _allBallsCount = 0;
    bool _isSpawning = false;
    bool _breakLoop = false;
    engine::Ref<engine::GameObject> _parent;
    int _spawnedDrops = 0;
    bool _canInvokeAttheEnd = false;
    WaterStyle _style;
    std::vector<MetaballParticleClass*> _droplets; // the components of WaterDropsObjects
    engine::Ref<ResizeQuadEffectController> _quad;
    bool _quadSearched = false;
};

// Reads a spawner's template data: "DropObject", "DropCount", "Speed", "size" and the rest by their names;
// colours as [r, g, b, a], pairs as [x, y].
void ReadSpawnerData(const nlohmann::json& data, Pluvik2D_Spawner& spawner);

} // namespace App::Battle
