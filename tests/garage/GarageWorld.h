#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "garage/BathSetup.h"
#include "garage/CardsBorderSetup.h"
#include "garage/GarageTemplates.h"
#include "garage/WeaponSetup.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"

// What the garage tests share: an engine whose frames last 1/64 s (so that times add up exactly),
// the game's signals, a data service over a fresh store, the game's settings records, a sound
// player, and a root canvas whose world unit is PIXELS_PER_UNIT screen pixels, as the scene's
// camera makes it.
namespace GarageTest {

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponType;

// `dataFolder`: where the store lives (the engine's default when empty).
inline engine::Engine::Settings Settings(const std::string& dataFolder = {}) {
    engine::Engine::Settings settings;
    settings.frameTime = 1.0f / 64;
    if (!dataFolder.empty()) settings.dataFolder = dataFolder;
    return settings;
}

struct World {
    static constexpr float PIXELS_PER_UNIT = 100;

    explicit World(const std::string& dataFolder = {}) : engine(Settings(dataFolder)) {
        App::Signals::DeclareAllSignals(bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
        Library::RegisterUiTemplates(engine::Templates::Get());
        App::Garage::RegisterCardTemplates(engine::Templates::Get());
        container.BindInstance(bus);
        container.BindInstance<CodeBase::Infrastructure::IDataService>(data);
        container.BindInstance<CodeBase::Infrastructure::IGameInfoService>(info);
        container.BindInstance(engine::Settings::Load<App::SetupsScript::BathSetup>());
        container.BindInstance(engine::Settings::Load<App::SetupsScript::WeaponSetup>());
        container.BindInstance(engine::Settings::Load<App::SetupsScript::CardsBorderSetup>());
        container.BindInstance(*container.Instantiate<Library::Audio::AudioMixerController>("AudioMixerController"));
        sound = container.Instantiate<Library::Audio::SoundPlayer>("SoundPlayer");
        container.BindInstance(*sound);
        canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->GetTransform().SetLocalScale({1 / PIXELS_PER_UNIT, 1 / PIXELS_PER_UNIT, 1});
    }

    const App::SetupsScript::WeaponSetup& Weapons() {
        return container.Resolve<const App::SetupsScript::WeaponSetup>();
    }

    // A nested rectangle under `parent` (the canvas when none).
    engine::GameObject* Panel(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::RectTransform::Create(name, parent ? parent : canvas);
    }

    template <class T>
    std::shared_ptr<T> AddCard(App::DAO::RecordList<T>& list, WeaponType type, int level, int id = 0) {
        auto card = std::make_shared<T>();
        card->WeaponType = type;
        card->Level = level;
        card->ID = id;
        list.push_back(card);
        return card;
    }
    App::DAO::RecordList<CardInfo>& Collection() { return data.GetCardCollectionData()->Collection; }
    App::DAO::RecordList<BattleCardInfo>& Deck() { return data.GetBattleCardInfoData()->CardInfos; }
    // Writes both lists, so every card has its key.
    void Store() {
        data.UpdateCardCollectionData();
        data.UpdateBattleCardInfoData();
    }

    template <class T>
    static std::vector<int> Ids(const App::DAO::RecordList<T>& list) {
        std::vector<int> ids;
        for (const auto& card : list) ids.push_back(card->ID);
        return ids;
    }

    engine::SignalBus bus; // outlives the engine's objects, which unsubscribe when they go
    engine::Engine engine;
    CodeBase::Infrastructure::SqlDataService data;
    CodeBase::Infrastructure::GameInfoService info;
    engine::DiContainer container;
    Library::Audio::SoundPlayer* sound = nullptr;
    engine::GameObject* canvas = nullptr;
};

} // namespace GarageTest
