/*
 * Checks two button components by clicking their buttons and looking at the result: one frees a
 * setting, the other changes the scene. Each component is put on an object beside a Button, and an
 * engine step lets it start before the click. Without a Button it must log an error text that
 * names the object.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "foundation/assets/AddressableManager.h"
#include "foundation/assets/SetupUnloaderButton.h"
#include "foundation/assets/TransferSceneButton.h"
#include "startup/AddressableAssets.h"

using namespace CodeBase::Infrastructure::AssetManagement;

namespace {

// The Button is added before the component under test, so it is already on the object when that
// component looks for it.
template <class B>
engine::Button* ButtonWith(const char* name) {
    auto* object = engine::GameObject::Create(name);
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<B>();
    return button;
}

TEST(TestSceneButtons, TheUnloaderFreesTheBathSettings) {
    engine::Engine eng;
    RegisterAddressableAssets();
    engine::Templates::Get().Instantiate(ADDRESSABLE_MANAGER_TEMPLATE);
    auto& setups = AddressableManager::Instance().GetSetupHelper();
    setups.GetSetup(SetupType::BathSetup);
    setups.GetSetup(SetupType::WeaponSetup);
    auto* button = ButtonWith<SetupUnloaderButton>("Unload");
    eng.Step(); // its scene starts

    button->OnClick().Invoke();
    EXPECT_EQ(engine::Addressables::Get().ReferenceCount("settings/BathSetup"), 0);
    // The weapon record was loaded as well, to show that the click frees one kind and not
    // everything.
    EXPECT_EQ(engine::Addressables::Get().ReferenceCount("settings/WeaponSetup"), 1);
}

TEST(TestSceneButtons, TheTransferLoadsGarage2PastTheStateMachine) {
    engine::Engine eng;
    // Registered under the component's own constant, so the click has a scene to load.
    eng.Scenes().Register(TransferSceneButton::SCENE, 3, [](engine::Scene&) {});
    auto* button = ButtonWith<TransferSceneButton>("Transfer");
    eng.Step();

    button->OnClick().Invoke();
    eng.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::Get().ActiveScene().Name(), "garage 2");
}

TEST(TestSceneButtons, AButtonComponentWithoutAButtonSaysSo) {
    engine::Engine eng;
    // Capturing starts before the component exists, so the message is caught whether it comes on
    // creation or on start.
    engine::Log::Capture log;
    engine::GameObject::Create("Lonely")->AddComponent<TransferSceneButton>();
    eng.Step();
    EXPECT_TRUE(log.Contains("TransferSceneButton: no button on 'Lonely'"));
}

} // namespace
