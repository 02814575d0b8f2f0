#pragma once
#include <string>

#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace App::Battle {

// The battle HUD: both fighters' health (a bar that jumps and one that follows), armour, attack,
// mana and the enemy's name, and the double-damage label. It only listens to the fighters'
// statistics and the boosters. A hit plays a sound, shakes the side's panel and flashes its health
// background red; a heal flashes it green and, in "BattleScene", plays the heal effect on the bath.
// The first health report of a side after the HUD is enabled only sets the display (it is the
// starting health, not a heal). Health and armour percents are fractions of the maximum, 0 to 1.
class StatsChanger : public engine::Component, public engine::Injectable<StatsChanger> {
public:
    static constexpr const char* DAMAGE_SOUND = "SFX_DAMAGE_2";
    static constexpr float DAMAGE_VOLUME = 0.15f;
    static constexpr float HEALTH_DURATION = 1;
    static constexpr engine::Color BOSS_COLOR{0.996f, 0.8235f, 0, 1};

    // Editor fields, player side.
    engine::Ref<engine::Text> healthPointsPlayer, attackPointsPlayer;
    engine::Ref<engine::Slider> healthBarPlayerSlider, healthBarPlayerSliderMain, armorBarPlayerSlider;
    engine::Ref<engine::Image> armorIconPlayer, healthBarBackGroundPlayer;
    engine::Ref<engine::Text> armorPointsPlayer;
    engine::Ref<engine::RectTransform> DefencePlayerRect;
    engine::Ref<engine::Text> namePlayer, manaPlayer;
    engine::Ref<engine::GameObject> x2DamageLabel;
    // Editor fields, enemy side.
    engine::Ref<engine::Text> healthPointsEnemy, attackPointsEnemy;
    engine::Ref<engine::Slider> healthBarEnemySlider, healthBarEnemySliderMain, armorBarEnemySlider;
    engine::Ref<engine::Image> armorIconEnemy, healthBarBackGroundEnemy;
    engine::Ref<engine::Text> armorPointsEnemy;
    engine::Ref<engine::RectTransform> DefenceEnemyRect;
    engine::Ref<engine::Text> nameEnemy, manaEnemy;
    engine::Color healColor{0.3f, 0.9f, 0.3f, 1};
    engine::Color damageColor{0.95f, 0.25f, 0.2f, 1};

    void Construct(Library::Audio::SoundPlayer* soundPlayer, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    void OnHPChanged(const Signals::HealthPointsChangeSignal& signal);
    void OnArmorChanged(const Signals::ArmorPointsChangedSignal& signal);
    void OnAttackChanged(const Signals::AttackChangedSignal& signal);
    void OnManaChanged(const Signals::ManaChangedSignal& signal);
    void SetName(const Signals::NameChangedSignal& signal);
    void SwitchArmor(const Signals::SwitchArmorSignal& signal);
    void ActivateBoosterDoubleDamage(const Signals::ActivateBoosterSignal& signal);

    bool isDoubleDamage = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One side's fields and what the HUD last showed of it.
    struct Side {
        engine::Ref<engine::Text>& healthPoints;
        engine::Ref<engine::Text>& attackPoints;
        engine::Ref<engine::Slider>& healthBar;     // follows
        engine::Ref<engine::Slider>& healthBarMain; // jumps
        engine::Ref<engine::Slider>& armorBar;
        engine::Ref<engine::Image>& armorIcon;
        engine::Ref<engine::Image>& healthBackground;
        engine::Ref<engine::Text>& armorPoints;
        engine::Ref<engine::RectTransform>& panel;
        engine::Ref<engine::Text>& name;
        engine::Ref<engine::Text>& mana;
        bool& decreasing;
        float& currentHealth;
        float& currentArmor;
        int& currentMana;
        engine::Vector3& restPosition;
        bool& healthKnown;
    };
    Side SideOf(bool isPlayer);
    void Subscribe();
    void UpdateHealthView(Side side, float percent, float duration, const std::string& text);

    bool _decreaseHealthPlayer = false;
    float _currentHealthPlayer = 1;
    float _currentArmorPlayer = 0;
    int _currentManaPlayer = 0;
    engine::Vector3 _rectStarPositionPlayer{};
    bool _healthKnownPlayer = false;
    bool _decreaseHealthEnemy = false;
    float _currentHealthEnemy = 1;
    float _currentArmorEnemy = 0;
    int _currentManaEnemy = 0;
    engine::Vector3 _rectStarPositionEnemy{};
    bool _healthKnownEnemy = false;

    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    engine::SignalSubscription _subscriptions[7];
    bool _subscribed = false;
};

} // namespace App::Battle
