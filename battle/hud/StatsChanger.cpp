/*
 * Turns battle signals into what the HUD shows for both sides. Each handler asks SideOf for the
 * widgets and state of the side named in the signal, so one piece of code serves player and enemy.
 * Health takes the longest path: OnHPChanged decides whether the change is a start value, a hit or
 * a heal, and UpdateHealthView plays the feedback. Construct has to come before Start, which uses
 * the injected services. Subscriptions last from Start or OnEnable until OnDisable.
 */
#include "battle/hud/StatsChanger.h"

#include "core/utils/MathA.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace App::Battle {

using Library::Utils::MathA;

namespace {
std::string Rounded(float value) { return std::to_string(MathA::Round(value)); }
} // namespace

void StatsChanger::Construct(Library::Audio::SoundPlayer* soundPlayer, engine::SignalBus& signalBus,
                             CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _soundPlayer = soundPlayer;
    _signalBus = &signalBus;
    _gameInfoService = &gameInfoService;
}

// Gathers one side's widgets and state in the order of Side's members. The two lists must stay
// parallel: many entries have the same type, so a swapped pair would compile and mix up values.
// The handlers write the current health, armour and mana back through the result.
StatsChanger::Side StatsChanger::SideOf(bool isPlayer) {
    if (isPlayer)
        return {healthPointsPlayer,
                attackPointsPlayer,
                healthBarPlayerSlider,
                healthBarPlayerSliderMain,
                armorBarPlayerSlider,
                armorIconPlayer,
                healthBarBackGroundPlayer,
                armorPointsPlayer,
                DefencePlayerRect,
                namePlayer,
                manaPlayer,
                _decreaseHealthPlayer,
                _currentHealthPlayer,
                _currentArmorPlayer,
                _currentManaPlayer,
                _rectStarPositionPlayer,
                _healthKnownPlayer};
    return {healthPointsEnemy,
            attackPointsEnemy,
            healthBarEnemySlider,
            healthBarEnemySliderMain,
            armorBarEnemySlider,
            armorIconEnemy,
            healthBarBackGroundEnemy,
            armorPointsEnemy,
            DefenceEnemyRect,
            nameEnemy,
            manaEnemy,
            _decreaseHealthEnemy,
            _currentHealthEnemy,
            _currentArmorEnemy,
            _currentManaEnemy,
            _rectStarPositionEnemy,
            _healthKnownEnemy};
}

void StatsChanger::Start() {
    if (_gameInfoService->IsBossFight() && healthPointsEnemy && attackPointsEnemy && nameEnemy)
        for (auto* text : {healthPointsEnemy.Get(), attackPointsEnemy.Get(), nameEnemy.Get()})
            text->SetColor(BOSS_COLOR);
    Subscribe(); // a scene's objects are injected after they are first enabled
}

void StatsChanger::OnEnable() {
    // The first health signal after each enabling counts as a starting value again, so a HUD shown
    // anew does not play a hit for the difference.
    _healthKnownPlayer = _healthKnownEnemy = false;
    // Before injection there is no bus yet, and Start makes the subscription instead.
    if (_signalBus) Subscribe();
}

void StatsChanger::Subscribe() {
    // Start and OnEnable can both get here; without this check each signal would be handled twice.
    if (_subscribed) return;
    _subscribed = true;
    auto& bus = *_signalBus;
    _subscriptions[0] = bus.Subscribe<Signals::HealthPointsChangeSignal>([this](const auto& s) { OnHPChanged(s); });
    _subscriptions[1] = bus.Subscribe<Signals::ArmorPointsChangedSignal>([this](const auto& s) { OnArmorChanged(s); });
    _subscriptions[2] = bus.Subscribe<Signals::AttackChangedSignal>([this](const auto& s) { OnAttackChanged(s); });
    _subscriptions[3] = bus.Subscribe<Signals::ManaChangedSignal>([this](const auto& s) { OnManaChanged(s); });
    _subscriptions[4] = bus.Subscribe<Signals::NameChangedSignal>([this](const auto& s) { SetName(s); });
    _subscriptions[5] = bus.Subscribe<Signals::SwitchArmorSignal>([this](const auto& s) { SwitchArmor(s); });
    _subscriptions[6] =
        bus.Subscribe<Signals::ActivateBoosterSignal>([this](const auto& s) { ActivateBoosterDoubleDamage(s); });
}

void StatsChanger::OnDisable() {
    // Also covers a disabling before the first subscription, when the bus may still be null.
    if (!_subscribed) return;
    _subscribed = false;
    for (auto& subscription : _subscriptions) {
        _signalBus->Unsubscribe(subscription);
        subscription = {};
    }
}

void StatsChanger::OnHPChanged(const Signals::HealthPointsChangeSignal& signal) {
    auto side = SideOf(signal.IsPlayer);
    const float health = signal.CurrentHealthPoint;
    if (!side.healthKnown) {
        // The starting health: shown as it is, without a hit's or a heal's feedback.
        side.healthKnown = true;
        side.currentHealth = health;
        if (auto* bar = side.healthBarMain.Get()) bar->SetValue(signal.HPChangedPercent);
        if (auto* bar = side.healthBar.Get()) bar->SetValue(signal.HPChangedPercent);
        if (auto* text = side.healthPoints.Get()) text->SetText(Rounded(health));
        return;
    }
    // Compared as the rounded numbers the player sees. From 52.4 to 51.8 both give 52, so there is
    // no sound, shake or bar movement, but 51.8 is kept. A next value of 51.2 gives 51 against 52
    // and counts as a hit.
    const auto shown = MathA::Round(side.currentHealth);
    const auto next = MathA::Round(health);
    if (next == shown) {
        side.currentHealth = health;
        return;
    }
    side.decreasing = next < shown;
    // A rise in health also asks for the heal effect on that side's bath, but only in the scene
    // with this name.
    if (!side.decreasing && engine::SceneManager::Get().ActiveScene().Name() == "BattleScene")
        _signalBus->Fire(Signals::BathEffectSignal{signal.IsPlayer, Effects::EffectType::HEAL});
    side.currentHealth = health;
    UpdateHealthView(side, signal.HPChangedPercent, HEALTH_DURATION, Rounded(health));
}

// Plays the feedback of a visible health change. From 0.8 to 0.5 the main bar drops to 0.5 at
// once, while the following bar slides there over the duration and shows the loss as a trail.
// Without a following bar nothing here happens, the text included.
void StatsChanger::UpdateHealthView(Side side, float percent, float duration, const std::string& text) {
    auto* following = side.healthBar.Get();
    if (!following) return;
    if (auto* jumping = side.healthBarMain.Get()) jumping->SetValue(percent);
    if (side.decreasing) {
        if (auto* sounds = _soundPlayer.Get())
            sounds->PlaySound(DAMAGE_SOUND, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, DAMAGE_VOLUME);
        if (auto* panel = side.panel.Get()) {
            auto& transform = panel->Owner().GetTransform();
            // Sideways only, along x. The move afterwards goes to the stored rest position, not to
            // where the shake began, so hits that overlap do not leave the panel displaced.
            engine::TweenShakePosition(transform, 0.3f, {10, 0, 0}, 10, 90, true)
                ->OnComplete([panel = side.panel, rest = side.restPosition] {
                    if (panel) engine::TweenLocalPosition(panel->Owner().GetTransform(), rest, 0.3f);
                });
        }
    }
    if (auto* background = side.healthBackground.Get()) {
        // Quick tint, slow return: 0.1 seconds to the hit or heal colour, then 0.8 back to white.
        engine::TweenColor(*background, side.decreasing ? damageColor : healColor, 0.1f)
            ->OnComplete([background = side.healthBackground] {
                if (background) engine::TweenColor(*background, engine::Color{1, 1, 1, 1}, 0.8f);
            });
    }
    // Starts from the value the bar has now, so a change that comes in mid-slide carries on from
    // there.
    engine::TweenValue<float>([bar = side.healthBar] { return bar ? bar->Value() : 0.0f; },
                              [bar = side.healthBar](float value) {
                                  if (bar) bar->SetValue(value);
                              },
                              percent, duration)
        ->SetTarget(*following);
    if (auto* label = side.healthPoints.Get()) label->SetText(text);
}

void StatsChanger::OnArmorChanged(const Signals::ArmorPointsChangedSignal& signal) {
    auto side = SideOf(signal.IsPlayer);
    // Stored before the bar is looked at, so the armour value stays current even on a side without
    // a bar.
    side.currentArmor = signal.CurrentArmorPoint;
    auto* bar = side.armorBar.Get();
    if (!bar) return;
    engine::TweenValue<float>([bar = side.armorBar] { return bar ? bar->Value() : 0.0f; },
                              [bar = side.armorBar](float value) {
                                  if (bar) bar->SetValue(value);
                              },
                              signal.ArmorChangedPercent, 1)
        ->SetTarget(*bar);
    if (auto* text = side.armorPoints.Get()) text->SetText(Rounded(signal.CurrentArmorPoint));
}

void StatsChanger::OnAttackChanged(const Signals::AttackChangedSignal& signal) {
    auto* label = SideOf(signal.IsPlayer).attackPoints.Get();
    if (!label) return;
    // Only the number shown is doubled, and only for the player: 150 reads as 300 while the
    // booster is on, and an enemy's 150 stays 150.
    const int64_t attack = signal.IsPlayer && isDoubleDamage ? signal.AttackPoints * 2 : signal.AttackPoints;
    label->SetText(std::to_string(attack));
}

void StatsChanger::OnManaChanged(const Signals::ManaChangedSignal& signal) {
    auto side = SideOf(signal.isPlayer);
    side.currentMana = signal.Mana;
    if (auto* label = side.mana.Get()) label->SetText(std::to_string(signal.Mana));
}

void StatsChanger::SetName(const Signals::NameChangedSignal& signal) {
    // The signal names the enemy alone; an empty name leaves the label as it is but still records
    // the positions below.
    if (!signal.Name.empty())
        if (auto* label = nameEnemy.Get()) label->SetText(signal.Name);
    // These are the places the panels return to after a shake, so they have to be read while the
    // panels are at rest.
    if (auto* panel = DefencePlayerRect.Get()) _rectStarPositionPlayer = panel->Owner().GetTransform().LocalPosition();
    if (auto* panel = DefenceEnemyRect.Get()) _rectStarPositionEnemy = panel->Owner().GetTransform().LocalPosition();
}

// Armour and health share one spot on the panel: active armour shows its icon and number and hides
// the health number, inactive armour does the reverse. The bars are not touched.
void StatsChanger::SwitchArmor(const Signals::SwitchArmorSignal& signal) {
    auto side = SideOf(signal.IsPlayer);
    if (auto* icon = side.armorIcon.Get()) icon->Owner().SetActive(signal.IsActive);
    if (auto* text = side.armorPoints.Get()) text->Owner().SetActive(signal.IsActive);
    if (auto* text = side.healthPoints.Get()) text->Owner().SetActive(!signal.IsActive);
}

void StatsChanger::ActivateBoosterDoubleDamage(const Signals::ActivateBoosterSignal& signal) {
    if (signal.BoosterType != Boosters::BoosterType::DOUBLE_DAMAGE) return;
    // An activation not yet used up turns doubling on, and the used one turns it off. The attack
    // label is not rewritten here; it takes up the new state with the next attack signal.
    isDoubleDamage = !signal.IsUsed;
    if (auto* label = x2DamageLabel.Get()) label->SetActive(isDoubleDamage);
}

} // namespace App::Battle
