#include "battle/hud/HudTemplate.h"

#include <string>

#include "battle/hud/BossUIElements.h"
#include "battle/hud/StatsChanger.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace App::Battle {
namespace {

constexpr engine::Vector2 PANEL_SIZE{420, 200};
constexpr engine::Vector2 BAR_SIZE{360, 36};
constexpr engine::Vector2 LABEL_SIZE{160, 50};
constexpr const char* BOSS_PANEL_SPRITE = "Hud/BossPanel";

engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                         engine::Vector2 size) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *object;
}

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto* text = Rect(name, parent, position, LABEL_SIZE).AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    return text;
}

engine::Slider* Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto& object = Rect(name, parent, position, BAR_SIZE);
    object.AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* slider = object.AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetValue(1);
    return slider;
}

struct SideFields {
    engine::Ref<engine::Text>&health, &attack;
    engine::Ref<engine::Slider>&following, &jumping, &armorBar;
    engine::Ref<engine::Image>&armorIcon, &background;
    engine::Ref<engine::Text>& armor;
    engine::Ref<engine::RectTransform>& panel;
    engine::Ref<engine::Text>&name, &mana;
};

void BuildSide(const std::string& name, engine::GameObject& hud, float x, SideFields fields) {
    auto& panel = Rect(name, hud, {x, 380}, PANEL_SIZE);
    auto* look = panel.AddComponent<engine::Image>();
    look->SetRaycastTarget(false);
    panel.AddComponent<BossUIElements>()->bossUISprite = BOSS_PANEL_SPRITE;
    fields.panel = panel.GetComponent<engine::RectTransform>();
    auto* background = Rect("HealthBackground", panel, {0, 40}, BAR_SIZE).AddComponent<engine::Image>();
    background->SetRaycastTarget(false);
    background->SetColor({1, 1, 1, 1});
    fields.background = background;
    fields.following = Bar("HealthBar", panel, {0, 40});
    fields.jumping = Bar("HealthBarMain", panel, {0, 40});
    fields.health = Label("Health", panel, {0, 40});
    fields.armorBar = Bar("ArmorBar", panel, {0, 0});
    fields.armorIcon = Rect("ArmorIcon", panel, {-150, 40}, {40, 40}).AddComponent<engine::Image>();
    fields.armorIcon->Owner().SetActive(false);
    fields.armor = Label("Armor", panel, {0, 40});
    fields.armor->Owner().SetActive(false);
    fields.attack = Label("Attack", panel, {-100, -50});
    fields.mana = Label("Mana", panel, {100, -50});
    fields.name = Label("Name", panel, {0, 90});
}

} // namespace

void BuildHud(engine::GameObject& canvas) {
    auto& hud = Rect("Hud", canvas, {0, 0}, {1280, 1080});
    auto* stats = hud.AddComponent<StatsChanger>();
    BuildSide("PlayerPanel", hud, -400,
              {stats->healthPointsPlayer, stats->attackPointsPlayer, stats->healthBarPlayerSlider,
               stats->healthBarPlayerSliderMain, stats->armorBarPlayerSlider, stats->armorIconPlayer,
               stats->healthBarBackGroundPlayer, stats->armorPointsPlayer, stats->DefencePlayerRect, stats->namePlayer,
               stats->manaPlayer});
    BuildSide("EnemyPanel", hud, 400,
              {stats->healthPointsEnemy, stats->attackPointsEnemy, stats->healthBarEnemySlider,
               stats->healthBarEnemySliderMain, stats->armorBarEnemySlider, stats->armorIconEnemy,
               stats->healthBarBackGroundEnemy, stats->armorPointsEnemy, stats->DefenceEnemyRect, stats->nameEnemy,
               stats->manaEnemy});
    auto& label = Rect("X2DamageLabel", hud, {-400, 250}, LABEL_SIZE);
    label.AddComponent<engine::Text>()->SetText("x2");
    label.SetActive(false);
    stats->x2DamageLabel = &label;
}

} // namespace App::Battle
