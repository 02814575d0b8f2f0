/*
 * Recycles effect objects through lists of inactive copies, so that a repeated splash or hit
 * reuses a copy before another is made. A caller gets its pool through Ready, which fills it on
 * first request, then takes a copy with Obtain and hands it back with Free or FreeAfter. Delayed
 * copies wait in _showing until Tick, driven by LateUpdate, moves them to _free. Both lists hold
 * Ref handles, so entries whose object was destroyed are dropped when they are reached.
 */
#include "battle/effects/EffectPool.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"

namespace App::Battle {

EffectObjectPool::EffectObjectPool(std::string templateName, int initialCapacity, engine::GameObject* parent)
    : _template(std::move(templateName)), _parent(parent) {
    // Instantiation reads _template because templateName has already been moved from.
    for (int i = 0; i < initialCapacity; ++i) {
        auto* copy = engine::Templates::Get().Instantiate(_template, parent);
        ++_made;
        copy->SetActive(false);
        _free.emplace_back(copy);
    }
}

// The most recently freed copy goes out first. A reused copy is still inactive, as Free left it,
// so the caller has to activate it.
engine::GameObject* EffectObjectPool::Obtain() {
    if (_template.empty()) return nullptr;
    while (!_free.empty()) {
        auto* object = _free.back().Get();
        _free.pop_back();
        if (object) return object;
    }
    ++_made;
    return engine::Templates::Get().Instantiate(_template, _parent.Get());
}

// The list is not searched for duplicates: an object must come back once per Obtain, or two later
// callers would receive the same one.
void EffectObjectPool::Free(engine::GameObject* object) {
    if (!object) throw std::invalid_argument("object cannot be null.");
    object->SetActive(false);
    _free.emplace_back(object);
}

// With zero seconds the object still stays out until the next Tick.
void EffectObjectPool::FreeAfter(engine::GameObject* object, float seconds) {
    if (!object) throw std::invalid_argument("object cannot be null.");
    _showing.push_back({object, seconds, 0});
}

void EffectObjectPool::Tick(double realSeconds) {
    // The tolerance absorbs the float sums of the frame times, as a tween's end does.
    constexpr double TOLERANCE = 1e-5;
    // Objects given to FreeAfter while this runs (by a freed object's handlers) are first counted next frame.
    const size_t count = _showing.size();
    // Survivors are shifted down over freed entries, which keeps their order. With three entries
    // and the middle one freed, the third moves to slot 1, kept ends at 2 and the erase removes
    // slot 2. Entries appended during the loop lie beyond count and survive.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        auto* object = _showing[i].object.Get();
        if (!object) continue;
        _showing[i].shown += realSeconds;
        // For 1 second and frames of 0.25, the fourth Tick leaves 0 and frees the object.
        if (_showing[i].seconds - _showing[i].shown < TOLERANCE) {
            Free(object);
            continue;
        }
        if (kept != i) _showing[kept] = std::move(_showing[i]);
        ++kept;
    }
    _showing.erase(_showing.begin() + static_cast<std::ptrdiff_t>(kept),
                   _showing.begin() + static_cast<std::ptrdiff_t>(count));
}

void EffectPool::LateUpdate() {
    const double real = engine::Time::Get().UnscaledDeltaTime();
    for (auto* pool : {&_objectPoolEffectWithVorr, &_objectPoolEffectWithWater, &_objectPoolEffectSolidWithVorr,
                       &_objectPoolEffectSolidWithWater, &_objectPoolBottle})
        pool->Tick(real);
}

EffectObjectPool& EffectPool::Ready(EffectObjectPool& pool, const std::string& templateName) {
    if (pool.IsFilled()) return pool;
    if (templateName.empty()) {
        // A pool made by the singleton base, not placed in the scene: it hands out nothing.
        if (!_reported)
            engine::Log::Error("The EffectPool on '" + Owner().Name() + "' has no templates; no effects are shown");
        _reported = true;
        return pool;
    }
    // The new pool is built completely before the assignment, so if making a copy throws, this
    // pool stays unfilled and the next request tries again.
    pool = EffectObjectPool(templateName, INITIAL_CAPACITY, GetGameObject());
    return pool;
}

void from_json(const nlohmann::json& json, EffectPool& pool) {
    engine::ReadField(json, "effectWithVorr", pool.effectWithVorr);
    engine::ReadField(json, "effectWithWater", pool.effectWithWater);
    engine::ReadField(json, "effectSolidWithVorr", pool.effectSolidWithVorr);
    engine::ReadField(json, "effectSolidWithWater", pool.effectSolidWithWater);
    engine::ReadField(json, "bottle", pool.bottle);
}

void RegisterEffectTemplates(engine::Templates& templates) {
    // This one name stands for the whole set, so a repeated call registers nothing twice.
    if (templates.IsRegistered(EffectPool::TEMPLATE)) return;
    templates.Register(EffectPool::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        data.get_to(*root.AddComponent<EffectPool>());
    });
    // The splashes and hits are plain objects in the headless engine.
    for (const char* name :
         {"Effects/DropOnVorr", "Effects/DropOnWater", "Effects/SolidOnVorr", "Effects/SolidOnWater"})
        templates.Register(name, [](engine::GameObject&, const nlohmann::json&) {});
}

} // namespace App::Battle
