#include "battle/hud/HudTemplate.h"

#include <string>

#include "battle/BattleUiParts.h"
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

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    return PlaceLabel(name, parent, position, LABEL_SIZE);
}

engine::Slider* Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto& object = PlaceRect(name, parent, position, BAR_SIZE);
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
    auto& panel = PlaceRect(name, hud, {x, 380}, PANEL_SIZE);
    auto* look = panel.AddComponent<engine::Image>();
    look->SetRaycastTarget(false);
    panel.AddComponent<BossUIElements>()->bossUISprite = BOSS_PANEL_SPRITE;
    fields.panel = panel.GetComponent<engine::RectTransform>();
    auto* background = PlacePicture("HealthBackground", panel, {0, 40}, BAR_SIZE);
    background->SetColor({1, 1, 1, 1});
    fields.background = background;
    fields.following = Bar("HealthBar", panel, {0, 40});
    fields.jumping = Bar("HealthBarMain", panel, {0, 40});
    fields.health = Label("Health", panel, {0, 40});
    fields.armorBar = Bar("ArmorBar", panel, {0, 0});
    fields.armorIcon = PlacePicture("ArmorIcon", panel, {-150, 40}, {40, 40});
    fields.armorIcon->Owner().SetActive(false);
    fields.armor = Label("Armor", panel, {0, 40});
    fields.armor->Owner().SetActive(false);
    fields.attack = Label("Attack", panel, {-100, -50});
    fields.mana = Label("Mana", panel, {100, -50});
    fields.name = Label("Name", panel, {0, 90});
}

} // namespace

void BuildHud(engine::GameObject& canvas) {
    auto& hud = PlaceRect("Hud", canvas, {0, 0}, {1280, 1080});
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
    auto* label = Label("X2DamageLabel", hud, {-400, 250});
    label->SetText("x2");
    label->Owner().SetActive(false);
    stats->x2DamageLabel = &label->Owner();
}

} // namespace App::Battle
