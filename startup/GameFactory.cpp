/*
 * Builds the two fighters of a battle and remembers them until they are cleaned up. Construct must
 * come first, since Make takes everything it needs from the stored services. CreateVorrel passes
 * its work to Make, which creates the fighter object, gives it player or bot logic, then adds a
 * bath chosen by the bath settings and joins the two. Missing data or a badly formed bath template
 * ends in an exception that names the problem.
 */
#include "startup/GameFactory.h"

#include <stdexcept>

#include "battle/BathFastenersHandler.h"
#include "battle/BotVorrel.h"
#include "battle/EnemyGenerator.h"
#include "battle/NameGenerator.h"
#include "battle/PlayerVorrel.h"
#include "battle/VorrelController.h"
#include "battle/WeaponEquipingHandler.h"
#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/BathSetup.h"

namespace CodeBase::Infrastructure {

using App::Battle::VorrelController;

// The services are held by reference, so they must all outlive the factory's use of them.
void GameFactory::Construct(IDataService& dataService, engine::SignalBus& signalBus, CounterUtility& counterUtility,
                            IGameInfoService& gameInfoService, const App::SetupsScript::BathSetup& bathSetup,
                            const App::SetupsScript::BattleSetup& battleSetup,
                            const App::SetupsScript::WeaponSetup& weaponSetup,
                            const App::SetupsScript::NameGenerator& nameGenerator, engine::DiContainer& container) {
    _services.Set({dataService, signalBus, counterUtility, gameInfoService, bathSetup, battleSetup, weaponSetup,
                   nameGenerator, container});
}

// Destroys both fighters or, when either reference is null, neither; a second call after both are
// gone does nothing.
void GameFactory::Cleanup() {
    auto* player = playerVorrel.Get();
    auto* enemy = enemyVorrel.Get();
    if (!player || !enemy) return;
    engine::GameObject::Destroy(player->GetGameObject());
    engine::GameObject::Destroy(enemy->GetGameObject());
}

// Awaits nothing itself: once the coroutine runs, Make builds the whole fighter in one go.
engine::Task<VorrelController*> GameFactory::CreateVorrel(App::Battle::IBattleController*, engine::Vector3 position,
                                                          const std::string& name, bool isPlayer) {
    co_return Make(position, name, isPlayer);
}

VorrelController* GameFactory::Make(engine::Vector3 position, const std::string& name, bool isPlayer) {
    const Services& s = *_services;
    // The random name is the one the controller carries; the name parameter only names the game
    // object.
    const std::string displayName = s.nameGenerator.GetRandomName();

    auto* fighter = engine::GameObject::Create(name);
    fighter->GetTransform().SetPosition(position);
    auto* controller = fighter->AddComponent<VorrelController>();
    auto* equipping = fighter->AddComponent<App::Battle::WeaponEquipingHandler>();
    controller->SetWeaponEquippingHandler(equipping);
    controller->_name = displayName;
    controller->_battleSetup = &s.battleSetup;
    equipping->SetupWeaponEquipping(isPlayer, s.signalBus);
    (isPlayer ? playerVorrel : enemyVorrel) = controller;

    // The enemy's type arrives as a plain value and is cast to the enum, so it may match no bath;
    // the null check below catches that.
    const auto bathType =
        isPlayer
            ? s.dataService.GetBathData()->VorrelBathType
            : static_cast<App::SetupsScript::BathType>(App::Battle::EnemyGenerator::GetEnemyBathType(s.dataService));
    const auto* bathView = s.bathSetup.GetBathByType(bathType);
    if (!bathView) throw std::out_of_range("BathSetup has no bath of kind " + engine::EnumName(bathType));

    std::shared_ptr<App::Battle::IVorrel> logic;
    if (isPlayer) logic = std::make_shared<App::Battle::PlayerVorrel>(true, s.signalBus);
    else logic = std::make_shared<App::Battle::BotVorrel>(false, s.signalBus);
    // The logic object is moved into the controller here, so the local pointer must not be used
    // afterwards.
    controller->SetupVorrel(s.dataService, s.counterUtility, std::move(logic), s.gameInfoService);

    auto* bath = engine::Templates::Get().Instantiate(bathView->BathObject(), fighter);
    const char* layerName = isPlayer ? "Player" : "Enemy";
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means the engine has no layer of that name; it is stopped here, before
    // SetLayer could receive it.
    if (layer < 0) throw std::logic_error(std::string("the engine layer \"") + layerName + "\" does not exist");
    bath->SetLayer(layer);
    // The bath comes from a template, so the container has not yet filled its components'
    // dependencies. This happens before the fasteners are used below.
    s.container.InjectGameObject(*bath);

    auto* fasteners = bath->GetComponent<App::Battle::BathFastenersHandler>();
    if (!fasteners)
        throw std::logic_error("the bath template '" + bathView->BathObject() + "' has no BathFastenersHandler");
    auto* body = fasteners->bathRigidbody.Get();
    if (!body) throw std::logic_error("the bath template '" + bathView->BathObject() + "' names no bath body");
    // Physics can still move the bath body but no longer turn it.
    body->SetFreezeRotation(true);
    if (!isPlayer) {
        auto& transform = body->GetTransform();
        auto scale = transform.LocalScale();
        // Flips the sign and keeps the size, so a template scale of 1.5 becomes -1.5. Only the
        // body's transform is mirrored, not the fighter's.
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
        fasteners->RotateWaves();
    }
    // Handed over last, so the controller receives a bath that is already injected, on its layer
    // and facing the right way.
    controller->SetBathFastenerHandler(fasteners);
    return controller;
}

} // namespace CodeBase::Infrastructure
