/*
 * Registers the settings kinds and templates that count as addressable content. Registration only
 * records them; the builder for the manager template runs later, each time a scene instantiates
 * it, and turns the template's JSON rows into components.
 */
#include "startup/AddressableAssets.h"

#include <vector>

#include "battle/NameGenerator.h"
#include "core/BattleSetup.h"
#include "core/ChestSetup.h"
#include "engine/GameObject.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "foundation/assets/AddressableManager.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"
#include "progression/TaskSetup.h"

namespace CodeBase::Infrastructure::AssetManagement {
namespace {

// Reads all the rows before adding a component, so an error thrown while reading leaves the root
// without half of its components.
void BuildAddressableManager(engine::GameObject& root, const nlohmann::json& data) {
    std::vector<Setup> setups;
    std::vector<ParticleAddressable> particles;
    // The value used when the optional field is absent.
    bool releaseParticles = true;
    engine::ReadField(data, "_setups", setups);
    engine::ReadField(data, "_particles", particles);
    engine::ReadOptionalField(data, "_releaseReferenceAfterDestroying", releaseParticles);

    root.AddComponent<SetupHelper>()->SetSetups(std::move(setups));
    auto* spawner = root.AddComponent<ParticleSpawner>();
    spawner->SetParticles(std::move(particles));
    spawner->SetReleaseReferenceAfterDestroying(releaseParticles);
    // Added last, when the setup helper and the particle spawner are already on the same object
    // and hold their rows.
    root.AddComponent<AddressableManager>();
}

} // namespace

// Has to run before a scene instantiates the manager template, which the main and battle scenes
// both do.
void RegisterAddressableAssets() {
    auto& loader = engine::Addressables::Get();
    loader.RegisterSettings<App::SetupsScript::BathSetup>();
    loader.RegisterSettings<App::SetupsScript::WeaponSetup>();
    loader.RegisterSettings<App::Chests::ChestSetup>();
    loader.RegisterSettings<App::SetupsScript::NameGenerator>();
    loader.RegisterSettings<App::SetupsScript::BattleSetup>();
    loader.RegisterSettings<App::Achievements::TaskSetup>();

    auto& templates = engine::Templates::Get();
    // The boom is drawn by the particle system, which the headless engine has not: an empty object.
    templates.Register("CartoonBoom", [](engine::GameObject&, const nlohmann::json&) {});
    templates.Register(ADDRESSABLE_MANAGER_TEMPLATE, BuildAddressableManager);
}

} // namespace CodeBase::Infrastructure::AssetManagement
