/*
 * Builds the battle HUD in code: a root with the StatsChanger, then the same panel twice, mirrored
 * left and right, then the double-damage label. BuildSide creates the widgets of one panel and
 * writes each into the StatsChanger field it is given by reference, so the StatsChanger can later
 * drive them without searching by name. Labels get no text here except the double-damage one; the
 * others wait for the StatsChanger's signals.
 */
#include "battle/hud/HudTemplate.h"

#include <string>

#include "battle/hud/BossUIElements.h"
#include "battle/hud/StatsChanger.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/utils/UiParts.h"

namespace App::Battle {
namespace {

using Library::Utils::PlaceLabel;
using Library::Utils::PlacePicture;
using Library::Utils::PlaceRect;

constexpr engine::Vector2 PANEL_SIZE{420, 200};
constexpr engine::Vector2 BAR_SIZE{360, 36};
constexpr engine::Vector2 LABEL_SIZE{160, 50};
constexpr const char* BOSS_PANEL_SPRITE = "Hud/BossPanel";
constexpr const char* PANEL_SPRITE = "Hud/Panel";
constexpr const char* BAR_BACK_SPRITE = "Hud/BarBack";
constexpr int LABEL_FONT_SIZE = 24;
constexpr float PANEL_Y = 185; // the top corners of the 1280 by 720 design, below the back and video buttons
constexpr engine::Color PANEL_COLOR{0.08f, 0.1f, 0.14f, 0.6f};
constexpr engine::Color FOLLOWING_COLOR{0.85f, 0.3f, 0.25f, 1};
constexpr engine::Color JUMPING_COLOR{0.3f, 0.8f, 0.35f, 1};
constexpr engine::Color ARMOR_COLOR{0.4f, 0.6f, 0.9f, 1};

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto* text = PlaceLabel(name, parent, position, LABEL_SIZE);
    text->SetFontSize(LABEL_FONT_SIZE);
    return text;
}

// A bar is a coloured picture with a slider on the same object. It only displays a value, so input
// is switched off, and it stands full at 1 until the StatsChanger sets it.
engine::Slider* Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                    engine::Color color) {
    auto* look = PlacePicture(name, parent, position, size);
    look->SetColor(color);
    auto& object = look->Owner();
    auto* slider = object.AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetValue(1);
    return slider;
}

// References to one side's fields in the StatsChanger. BuildHud fills this by position, and
// neighbours often share a type, so swapping two of them, such as health and attack, still
// compiles but sends values to the wrong widget. Keep the order here and in both lists of BuildHud
// the same.
struct SideFields {
    engine::Ref<engine::Text>&health, &attack;
    engine::Ref<engine::Slider>&following, &jumping, &armorBar;
    engine::Ref<engine::Image>&armorIcon, &background;
    engine::Ref<engine::Text>& armor;
    engine::Ref<engine::RectTransform>& panel;
    engine::Ref<engine::Text>&name, &mana;
};

void BuildSide(const std::string& name, engine::GameObject& hud, float x, SideFields fields) {
    auto& panel = PlaceRect(name, hud, {x, PANEL_Y}, PANEL_SIZE);
    auto* look = panel.AddComponent<engine::Image>();
    look->SetSprite(PANEL_SPRITE);
    // The panel is only a backdrop and must not catch clicks meant for what lies under it.
    look->SetRaycastTarget(false);
    look->SetColor(PANEL_COLOR);
    // In a boss fight this component replaces PANEL_SPRITE when it starts, so its sprite name has
    // to be given while the panel is being built.
    panel.AddComponent<BossUIElements>()->bossUISprite = BOSS_PANEL_SPRITE;
    fields.panel = panel.GetComponent<engine::RectTransform>();
    // Larger than the bar by 12 in each direction, 372 by 48 around 360 by 36, which leaves a rim
    // of 6 on every side.
    auto* background = PlacePicture("HealthBackground", panel, {0, 40}, BAR_SIZE + engine::Vector2{12, 12});
    background->SetColor({1, 1, 1, 1}); // tinted by hits and heals, back to white
    background->SetSprite(BAR_BACK_SPRITE);
    fields.background = background;
    fields.following = Bar("HealthBar", panel, {0, 40}, BAR_SIZE, FOLLOWING_COLOR);
    // A thin strip under the main bar: centred at 16 with height 8 it covers 12 to 20, while the
    // bar above begins at 40 - 18 = 22. This one jumps to a new health at once, and the one above
    // slides after it.
    fields.jumping = Bar("HealthBarMain", panel, {0, 16}, {BAR_SIZE.x, 8}, JUMPING_COLOR);
    fields.health = Label("Health", panel, {0, 40});
    fields.armorBar = Bar("ArmorBar", panel, {0, -2}, {BAR_SIZE.x, 12}, ARMOR_COLOR);
    fields.armorIcon = PlacePicture("ArmorIcon", panel, {-150, 40}, {40, 40});
    fields.armorIcon->Owner().SetActive(false);
    // Shares the health label's place, so only one of the two may be active. Armour starts hidden
    // and SwitchArmor exchanges them.
    fields.armor = Label("Armor", panel, {0, 40});
    fields.armor->Owner().SetActive(false);
    fields.attack = Label("Attack", panel, {-100, -50});
    fields.mana = Label("Mana", panel, {100, -50});
    fields.name = Label("Name", panel, {0, 90});
}

} // namespace

void BuildHud(engine::GameObject& canvas) {
    auto& hud = PlaceRect("Hud", canvas, {0, 0}, {1280, 720});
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
    // Placed over the player's side but made a child of the HUD root, so it does not shake with
    // the player's panel.
    auto* label = Label("X2DamageLabel", hud, {-400, 120});
    label->SetText("x2");
    label->Owner().SetActive(false);
    // The object is stored, not the text, because the StatsChanger only switches it on and off.
    stats->x2DamageLabel = &label->Owner();
}

} // namespace App::Battle
