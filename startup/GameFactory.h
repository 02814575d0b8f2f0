#pragma once
#include "core/IGameFactory.h"
#include "engine/Object.h"
#include "engine/container/InjectedServices.h"

namespace engine {
class DiContainer;
class SignalBus;
} // namespace engine
namespace App::SetupsScript {
struct BathSetup;
struct BattleSetup;
struct NameGenerator;
struct WeaponSetup;
} // namespace App::SetupsScript

namespace CodeBase::Infrastructure {

class CounterUtility;
class IDataService;
class IGameInfoService;

// The player's fighter uses the stored battle bath, the enemy's the bath stored for the next enemy;
// each bath copy (its components injected) goes on the layer "Player" or "Enemy", and the enemy's is mirrored.
class GameFactory final : public IGameFactory {
public:
    void Construct(IDataService& dataService, engine::SignalBus& signalBus, CounterUtility& counterUtility,
                   IGameInfoService& gameInfoService, const App::SetupsScript::BathSetup& bathSetup,
                   const App::SetupsScript::BattleSetup& battleSetup, const App::SetupsScript::WeaponSetup& weaponSetup,
                   const App::SetupsScript::NameGenerator& nameGenerator, engine::DiContainer& container);

    void Cleanup() override;
    engine::Task<App::Battle::VorrelController*> CreateVorrel(App::Battle::IBattleController* battleController,
                                                              engine::Vector3 position, const std::string& name,
                                                              bool isPlayer) override;

    App::Battle::VorrelController* PlayerVorrel() const { return playerVorrel.Get(); }
    App::Battle::VorrelController* EnemyVorrel() const { return enemyVorrel.Get(); }

private:
    App::Battle::VorrelController* Make(engine::Vector3 position, const std::string& name, bool isPlayer);

    engine::Ref<App::Battle::VorrelController> playerVorrel;
    engine::Ref<App::Battle::VorrelController> enemyVorrel;
    struct Services {
        IDataService& dataService;
        engine::SignalBus& signalBus;
        CounterUtility& counterUtility;
        IGameInfoService& gameInfoService;
        const App::SetupsScript::BathSetup& bathSetup;
        const App::SetupsScript::BattleSetup& battleSetup;
        const App::SetupsScript::WeaponSetup& weaponSetup;
        const App::SetupsScript::NameGenerator& nameGenerator;
        engine::DiContainer& container; // injects the baths' components
    };
    engine::InjectedServices<Services> _services;
};

} // namespace CodeBase::Infrastructure
