#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "foundation/runtime/Singleton.h"

namespace engine {
class Templates;
}

namespace App::Battle {

// A pool of copies of one template, made under the pool's object: Obtain takes a free copy or makes one,
// Free puts one back (inactive), FreeAfter puts one back once it has been shown for a while.
class EffectObjectPool {
public:
    EffectObjectPool() = default;
    EffectObjectPool(std::string templateName, int initialCapacity, engine::GameObject* parent);

    // Null from a pool without a template.
    engine::GameObject* Obtain();
    void Free(engine::GameObject* object); // null: std::invalid_argument "object cannot be null."
    // Frees the object after `seconds` of real time, counted by Tick from the frame it is called in; an
    // object destroyed meanwhile is forgotten. Null: std::invalid_argument as Free.
    void FreeAfter(engine::GameObject* object, float seconds);
    // Counts a frame's real time for the objects waiting in FreeAfter and frees those whose time is up.
    void Tick(double realSeconds);
    int FreeCount() const { return static_cast<int>(_free.size()); }
    int Made() const { return _made; }
    bool IsFilled() const { return !_template.empty(); }

private:
    struct Showing {
        engine::Ref<engine::GameObject> object;
        double seconds;
        double shown;
    };

    std::string _template;
    engine::Ref<engine::GameObject> _parent;
    std::vector<engine::Ref<engine::GameObject>> _free;
    std::vector<Showing> _showing; // kept in order of their FreeAfter calls
    int _made = 0;
};

// The battle scene's pools of reusable effects: droplet splashes on a creature and on water, solid hits on a
// creature and on water, and the bottles. Each pool starts with 16 copies of its template. Its frames count
// the time of the effects shown for a while (EffectObjectPool::FreeAfter), after the frame's tweens.
class EffectPool : public CodeBase::Infrastructure::Singleton<EffectPool> {
public:
    static constexpr int INITIAL_CAPACITY = 16;
    static constexpr const char* TEMPLATE = "EffectPool";

    // Template data: the five templates.
    std::string effectWithVorr, effectWithWater, effectSolidWithVorr, effectSolidWithWater, bottle;

    // Each pool is filled when first asked for, so a template missing from one pool spoils only that one.
    EffectObjectPool& GetEffectWithVorrPool() { return Ready(_objectPoolEffectWithVorr, effectWithVorr); }
    EffectObjectPool& GetEffectWithWaterPool() { return Ready(_objectPoolEffectWithWater, effectWithWater); }
    EffectObjectPool& GetEffectSolidWithVorr() { return Ready(_objectPoolEffectSolidWithVorr, effectSolidWithVorr); }
    EffectObjectPool& GetEffectSolidWithWater() { return Ready(_objectPoolEffectSolidWithWater, effectSolidWithWater); }
    EffectObjectPool& GetBottle() { return Ready(_objectPoolBottle, bottle); }

protected:
    void LateUpdate() override;

private:
    EffectObjectPool& Ready(EffectObjectPool& pool, const std::string& templateName);

    bool _reported = false;
    EffectObjectPool _objectPoolEffectWithVorr, _objectPoolEffectWithWater, _objectPoolEffectSolidWithVorr,
        _objectPoolEffectSolidWithWater, _objectPoolBottle;
};

void from_json(const nlohmann::json& json, EffectPool& pool);
// The "EffectPool" template and the plain splash templates it names.
void RegisterEffectTemplates(engine::Templates& templates);

} // namespace App::Battle
