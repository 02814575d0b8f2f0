#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/BathType.h"
#include "core/ChestTypes.h"
#include "core/CounterType.h"
#include "core/WeaponType.h"

namespace engine {
class RectTransform;
class SignalBus;
} // namespace engine
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
} // namespace CodeBase::Infrastructure
namespace App::Dialogs::BattlePass {
class BattlePassUtility;
}

namespace Core::Cheats {

class CheatsSection;
class CheatsWindow;

// The cheat panel's entry for code: one window, made by Initialize from the template
// "UI/Cheats/CheatsWindow" and shown only while the panel is enabled. Everything but Initialize,
// IsInitialized and DeInitialize needs the window; without one they throw std::logic_error.
class Cheats {
public:
    static constexpr int WidthPerChar = 30;
    static constexpr const char* WINDOW_TEMPLATE = "UI/Cheats/CheatsWindow";

    // Makes the window under `container`, hidden, once; a second call changes nothing.
    static void Initialize(engine::RectTransform& container, bool enabled);
    static bool IsInitialized() { return _window != nullptr; }
    // The window, or nullptr before Initialize.
    static CheatsWindow* GetWindow() { return _window; }
    static void DeInitialize();
    static bool IsEnabled() { return _isEnabled; }

    static void Show();
    static void Hide();
    static bool IsShown();
    // The section of that header in that tab ("Default" when empty), made when missing.
    static CheatsSection& GetSection(const std::string& header, const std::string& tab = {});

    static float CalcTextWidth(const std::string& text);
    static float CalcTextWidth(std::size_t length) { return static_cast<float>(length * WidthPerChar); }

    // The game's content: stores the services, then registers the tabs.
    static void InitVorrCheats(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                               CodeBase::Infrastructure::CounterUtility& counterUtility,
                               App::Dialogs::BattlePass::BattlePassUtility& battlePassUtility);
    // Tabs that show every kind of element.
    static void InitDemo();

    // The game cheats (they need InitVorrCheats first).
    static void OpenAllWeapons();
    static void OpenAllBath();
    static void AddConcreteWeapon(App::SetupsScript::WeaponType type, int32_t level);
    static void AddConcreateBath(App::SetupsScript::BathType type, int32_t level);
    static void AddConcreateChest(App::Chests::ChestType chestType, int32_t amount);
    static void AddMoney(CodeBase::Infrastructure::CounterType counterType, int32_t amount);
    static void CompleteAchieves();
    // Marks the free and premium prizes of the battle pass's 40 steps as not claimed; the steps'
    // progress and the current step stay.
    static void ResetBattlePassPrizes();

private:
    friend class CheatsWindow; // clears the window when it is destroyed
    static CheatsWindow& Window();
    static CodeBase::Infrastructure::IDataService& Data();

    static inline bool _isEnabled = false;
    static inline CheatsWindow* _window = nullptr;
    static inline CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    static inline engine::SignalBus* _signalBus = nullptr;
    static inline CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    static inline App::Dialogs::BattlePass::BattlePassUtility* _battlePassUtility = nullptr;
};

} // namespace Core::Cheats
