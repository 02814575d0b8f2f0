/*
 * Builds a battle that tests step by hand, with doubles that record what the game asks of them.
 * World's constructor wires the services, the container, the scene and the factory in the order
 * they need one another. Start then makes the controller of one battle, on which Player, Enemy and
 * PlayToTheEnd work, so it must be called before them. Game time moves only when the engine is
 * stepped. FakeFastener starts its FakeEquipment at the item's own stage, and RecordingAnalytics
 * turns events into text that can be compared.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BathFastenersHandler.h"
#include "battle/BathTemplates.h"
#include "battle/BattleController.h"
#include "battle/BattleControllersHandler.h"
#include "battle/BattleSceneTemplate.h"
#include "battle/BattleStateInfoHandler.h"
#include "battle/BattleStateMachine.h"
#include "battle/BattleViewController.h"
#include "battle/DamageHandler.h"
#include "battle/IEquipment.h"
#include "battle/IFastener.h"
#include "battle/MovingAnimationCurvesContainer.h"
#include "battle/NameGenerator.h"
#include "battle/PlayerPreparingState.h"
#include "battle/VorrelController.h"
#include "core/BattlePassPrizeContainer.h"
#include "core/BattleSetup.h"
#include "core/ChestSetup.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "core/TutorialStepType.h"
#include "core/WeaponData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "foundation/runtime/RoutineRunner.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"
#include "progression/BattlePassUtility.h"
#include "services/analytics/IAnalytics.h"
#include "startup/GameFactory.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"

// What the battle tests share: a running engine with the battle scene's own objects (points, top
// view, runner), the game's signals, a data service over a fresh store with the battle tutorial done,
// the counters, the session info, a container that hands them out, and the game's fighter factory.
namespace BattleTest {

// A mounted item of a kind that does nothing but count what it was asked.
class FakeEquipment final : public App::Battle::IEquipment {
public:
    explicit FakeEquipment(App::SetupsScript::WeaponType type) : type(type) {}
    // There is no scene object behind the fake, so code that asks for one must cope with null.
    engine::GameObject* GetObject() override { return nullptr; }
    void UseWeapon(bool) override {}
    bool isUsed() const override { return used; }
    void isUsed(bool value) override { used = value; }
    void PreStartAction() override {}
    void StartAction() override { ++started; }
    void StopAction() override { ++stopped; }
    void StopAnimation() override {}
    void ResetWeapons() override {}
    App::SetupsScript::WeaponType GetWeaponType() const override { return type; }
    App::Battle::ActivationState GetActivationState() const override { return stage; }
    // Read from the data attached to the weapon type, so the fake answers as its kind does,
    // whatever the action type of the mount it sits on.
    App::SetupsScript::WeaponActionType GetWeaponActionType() const override {
        return Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(type)->ActionType();
    }
    void SetupCollision(bool isPlayer) override { collisionSide = isPlayer ? 1 : 0; }
    void SetupCollisionBomb(bool) override {}
    std::vector<App::SetupsScript::WeaponType> GetContrWeaponType() const override { return {}; }
    void Setup(const App::SetupsScript::WeaponView&, int, App::Battle::Fastener*) override {}
    void Heal() override {}
    const App::SetupsScript::WeaponView* GetWeaponView() const override { return nullptr; }
    bool IsWeaponFinishedWork() const override { return false; }
    void DoFadeWeapon(float, float) override {}
    void EnableCollider(bool) override {}

    App::SetupsScript::WeaponType type;
    // The stage at which FakeFastener starts the item; a test may change it before the fight.
    App::Battle::ActivationState stage = App::Battle::ActivationState::CLOSE_DISTANCE;
    bool used = false;
    int started = 0;
    int stopped = 0;
    // -1 until SetupCollision is called, then 1 for the player's side and 0 for the enemy's.
    int collisionSide = -1;
};

// A mount of one action type that holds what the test puts on it.
class FakeFastener final : public App::Battle::IFastener {
public:
    explicit FakeFastener(App::SetupsScript::WeaponActionType actionType) : actionType(actionType) {}
    // Throws instead of inventing a place, so a test that reaches code needing the transform fails
    // with a clear cause.
    engine::Transform& GetFastenerTransform() override { throw std::logic_error("no transform"); }
    App::Battle::IEquipment* GetCurrentEquipment() const override { return equipment.get(); }
    // Holds one item at most and does not look at the weapon type. `blocked` makes even an empty
    // mount refuse.
    bool IsFreeFastener(App::SetupsScript::WeaponType) const override { return !equipment && !blocked; }
    // Does nothing: an item gets onto the fake through Mount alone.
    void SetupWeapon(std::shared_ptr<ICardInfo>, bool, int, ::Card*, bool) override {}
    App::SetupsScript::WeaponActionType GetActionType() const override { return actionType; }
    engine::GameObject* GetWeaponObject() const override { return nullptr; }
    // Keeps one listener; a later one replaces it.
    void AddListener(EquippedCallback listener) override { callback = std::move(listener); }
    // The stage is noted even when nothing is mounted, so a test can check the order of the stages
    // without an item.
    void ActivateWeapon(App::Battle::ActivationState stage) override {
        stages.push_back(stage);
        if (equipment && equipment->GetActivationState() == stage) equipment->StartAction();
    }
    void ActivateWeapon(App::SetupsScript::WeaponType) override {}
    // Just noted: the mounted item is not stopped, and its `stopped` count stays as it is.
    void DeactivateWeapon(App::SetupsScript::WeaponActionType type) override { deactivated.push_back(type); }
    std::shared_ptr<ICardInfo> GetCard() const override { return card; }
    bool BotWillUseThisFastener() const override { return reserved; }
    void BotWillUseThisFastener(bool value) override { reserved = value; }

    // Mounts an item of the kind (with a card of that kind and level) and reports it as a mount does.
    FakeEquipment& Mount(App::SetupsScript::WeaponType type, std::shared_ptr<ICardInfo> mountedCard, int level = 1);

    App::SetupsScript::WeaponActionType actionType;
    // Owned here, so the next Mount destroys the item and ends the life of the reference an
    // earlier Mount returned.
    std::unique_ptr<FakeEquipment> equipment;
    std::shared_ptr<ICardInfo> card;
    EquippedCallback callback;
    bool blocked = false;
    bool reserved = false;
    std::vector<App::Battle::ActivationState> stages;
    std::vector<App::SetupsScript::WeaponActionType> deactivated;
};

// Replaces the item and the card first and calls the listener last, so a listener that asks the
// mount for either gets the new one. With no listener yet the mount stays silent. The level goes
// to the listener and is not kept.
inline FakeEquipment& FakeFastener::Mount(App::SetupsScript::WeaponType type, std::shared_ptr<ICardInfo> mountedCard,
                                          int level) {
    equipment = std::make_unique<FakeEquipment>(type);
    card = std::move(mountedCard);
    if (callback) callback(equipment.get(), true, level);
    return *equipment;
}

// Keeps each event with its properties ("name key=value ...").
class RecordingAnalytics final : public App::Analytics::IAnalytics {
public:
    // Keeps the placement and drops the bath's data, so tests compare the name and the place only.
    void SendStartBattleEvent(const std::string& name, App::Analytics::AmplitudePlacementProperty placement,
                              const App::DAO::BathData&) override {
        events.push_back(name + " placement=" + engine::EnumName(placement));
    }
    void SendStartBossBattleEvent(const std::string& name, const App::DAO::BathData&) override {
        events.push_back(name);
    }
    // Appends the properties in the order the collection gives them, as in "game_end
    // result=leave". Tests compare the whole text, so that order is part of what they expect.
    void SendEvent(const std::string& name, const App::Analytics::EventProperties& properties) override {
        std::string text = name;
        for (const auto& [key, value] : properties) text += " " + key + "=" + value.ToText();
        events.push_back(text);
    }
    void SendEvent(const std::string& name) override { events.push_back(name); }
    // Counts events by name, with or without properties. The space after the name keeps longer
    // names out: "game" does not count "game_end result=leave", but "game_end" does.
    int Count(const std::string& event) const {
        int count = 0;
        for (const auto& text : events) count += text == event || text.rfind(event + " ", 0) == 0;
        return count;
    }
    std::vector<std::string> events;
};

// Makes the settings in one expression, as the engine is built in World's initialiser list.
inline engine::Engine::Settings Seeded(uint32_t seed) {
    engine::Engine::Settings settings;
    settings.randomSeed = seed;
    return settings;
}

struct World {
    // With analytics, the scene's objects report to it (else to `ownAnalytics`).
    explicit World(uint32_t seed = 12345, bool tutorialDone = true, App::Analytics::IAnalytics* analytics = nullptr)
        : engine(Seeded(seed)) {
        // Comes first, because the services and scene objects set up below use this bus.
        App::Signals::DeclareAllSignals(bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
        // Needs the data service, which has just been given its store.
        counters.Construct(data, bus);
        // Marks the battle tutorial as done and moves past it. Without this the battle behaves as
        // in the tutorial, for instance with a fixed type of enemy bath.
        if (tutorialDone) {
            data.SetTutorialStepComplete(App::Tutorial::TutorialStepType::BATTLE_TUTORIAL_END);
            data.SetTutorialStepComplete(App::Tutorial::TutorialStepType::READY_BUTTON_HELP_4);
            data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::AFTER_WIN);
        }
        // The services are bound before anything is made through the container, so that the
        // templates below can be given them.
        container.BindInstance(bus);
        container.BindInstance<CodeBase::Infrastructure::IDataService>(data);
        container.BindInstance<CodeBase::Infrastructure::IGameInfoService>(info);
        container.BindInstance(counters);
        container.BindInstance<App::Analytics::IAnalytics>(analytics ? *analytics : ownAnalytics);
        pass.Construct(data, counters, bus);
        // A template must be registered before it is made by name, so this stands before the two
        // audio objects, and the bath and battle scene templates before the scene.
        Library::RegisterUiTemplates(engine::Templates::Get());
        container.BindTemplateNow<Library::Audio::AudioMixerController>(Library::Audio::AudioMixerController::TEMPLATE);
        sounds = &container.BindTemplateNow<Library::Audio::SoundPlayer>(Library::Audio::SoundPlayer::TEMPLATE);
        container.BindInstance<App::Dialogs::BattlePass::IBattlePassState>(pass);
        container.BindInstance(engine::Settings::Load<App::Chests::ChestSetup>());
        container.BindInstance(engine::Settings::Load<App::Dialogs::BattlePass::BattlePassPrizeContainer>());
        App::Battle::RegisterBathTemplates(engine::Templates::Get(),
                                           engine::Settings::Load<App::SetupsScript::BathSetup>());
        App::Battle::RegisterBattleSceneTemplate(engine::Templates::Get(),
                                                 engine::Settings::Load<App::Battle::MovingAnimationCurvesContainer>());
        runner = engine::GameObject::Create("RoutineRunner")->AddComponent<CodeBase::Infrastructure::RoutineRunner>();
        // Brings in the scene with its battle points and top view; the view can be looked up only
        // after this.
        container.Instantiate(App::Battle::BATTLE_SCENE_TEMPLATE);
        view = engine::GameObject::FindObjectOfType<App::Battle::BattleViewController>();
        // Comes last, since it takes the services and the container with everything bound in it.
        factory.Construct(data, bus, counters, info, engine::Settings::Load<App::SetupsScript::BathSetup>(),
                          engine::Settings::Load<App::SetupsScript::BattleSetup>(),
                          engine::Settings::Load<App::SetupsScript::WeaponSetup>(),
                          engine::Settings::Load<App::SetupsScript::NameGenerator>(), container);
    }

    // A controller of the kind, set up at once (the factory completes inside the call).
    App::Battle::BattleController& Start(App::Battle::BattleType type = App::Battle::BattleType::RANDOM) {
        // Set before the controller is made and set up, and also set back to false for a battle
        // that follows a boss fight.
        info.SetIsBossFight(type == App::Battle::BattleType::BOSS);
        // The old controller was set up with the old record, so it goes before the record is
        // replaced.
        controller.reset();
        record = std::make_unique<App::Battle::BattleStateInfoHandler>(); // one per battle
        controller = App::Battle::BattleControllersHandler().GetBattleController(type);
        controller->Init(factory, bus, counters, data, container);
        auto setup = controller->SetupBattle(*record, bus);
        // The real factory answers within the call. A set-up still waiting would leave no fighters
        // for Player and Enemy, so this fails at once.
        if (!setup.IsCompleted()) throw std::logic_error("the set-up did not complete");
        // Throws the error of a failed set-up here, in the test that caused it.
        setup.Result();
        return static_cast<App::Battle::BattleController&>(*controller);
    }
    // Valid after Start, and for the current battle only: another Start replaces the fighters.
    App::Battle::VorrelController& Player() {
        return *static_cast<App::Battle::BattleController&>(*controller).PlayerController();
    }
    App::Battle::VorrelController& Enemy() {
        return *static_cast<App::Battle::BattleController&>(*controller).EnemyController();
    }
    // Steps until the condition holds (at most a minute of game time).
    bool RunUntil(const std::function<bool()>& condition) { return engine.RunUntil(condition, 3600); }
    // Game time, which moves with the engine's steps and not with the clock, so measured lengths
    // do not depend on the machine.
    float Now() const { return engine::Time::Get().GameTime(); }

    // The scripted player of a whole battle: presses ready in every preparation, and 0.5 s into each
    // fight hits both baths for 20 to 59 each (drawn from the engine's random, so a seed repeats
    // it), until the result is asked for. Returns it; throws after maxRounds rounds.
    App::Signals::ShowEndBattleViewSignal PlayToTheEnd(int maxRounds = 200);

    engine::SignalBus bus; // outlives the engine's objects, which unsubscribe when they go
    // Already running when the constructor's body creates the first objects.
    engine::Engine engine;
    CodeBase::Infrastructure::SqlDataService data;
    CodeBase::Infrastructure::CounterUtility counters;
    CodeBase::Infrastructure::GameInfoService info;
    RecordingAnalytics ownAnalytics;
    App::Dialogs::BattlePass::BattlePassUtility pass;
    // Declared after the services bound in it, so it is destroyed before them.
    engine::DiContainer container;
    // Belongs to the engine's objects, like the runner and the view below; World does not delete
    // it.
    Library::Audio::SoundPlayer* sounds = nullptr;
    CodeBase::Infrastructure::GameFactory factory;
    CodeBase::Infrastructure::RoutineRunner* runner = nullptr;
    App::Battle::BattleViewController* view = nullptr;
    // Declared before the controller that was given it, so it is destroyed after it.
    std::unique_ptr<App::Battle::BattleStateInfoHandler> record;
    std::unique_ptr<App::Battle::IBattleController> controller;
};

// Works on the battle that Start has set up and leaves it ended. An unlucky draw can make a battle
// long, and maxRounds keeps it from going on without end.
inline App::Signals::ShowEndBattleViewSignal World::PlayToTheEnd(int maxRounds) {
    std::optional<App::Signals::ShowEndBattleViewSignal> result;
    // The handler writes to a local variable, so it is unsubscribed before the function returns or
    // reports that there was no result.
    auto subscription = bus.Subscribe<App::Signals::ShowEndBattleViewSignal>(
        [&](const App::Signals::ShowEndBattleViewSignal& signal) { result = signal; });
    auto& battle = static_cast<App::Battle::BattleController&>(*controller);
    auto preparing = [&] {
        return dynamic_cast<App::Battle::PlayerPreparingState*>(battle.StateMachine()->ActiveState()) != nullptr;
    };
    for (int round = 0; round < maxRounds && !result; ++round) {
        // Waits for either, because the result of the last hits comes after the sinking, while no
        // further preparation follows. A wait of 3600 steps, one minute, that brings neither ends
        // the loop.
        if (!engine.RunUntil([&] { return preparing() || result.has_value(); }, 3600)) break;
        if (result) break;
        view->readyButton->OnClick().Invoke();
        engine.RunSeconds(0.5f);
        // The player is hit first. That hit may end the battle and remove the damage receivers, so
        // the enemy's is looked up afterwards and may be null. The upper bound 60 is not drawn,
        // which gives 20 to 59.
        for (auto* fighter : {&Player(), &Enemy()})
            if (auto* receiver = fighter->Owner().GetComponentInChildren<App::Battle::DamageHandler>())
                receiver->ApplyDamage(static_cast<float>(engine::Random::Range(20, 60)), true, false);
    }
    // The last allowed round may have decided the battle with its result still waiting for the
    // sinking. At 60 steps a second this gives it 10 s more, and it returns at once when the
    // result is already there.
    engine.RunUntil([&] { return result.has_value(); }, 600);
    bus.Unsubscribe(subscription);
    if (!result) throw std::runtime_error("the scripted battle did not end");
    return *result;
}

} // namespace BattleTest
