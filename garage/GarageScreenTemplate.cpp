/*
 * Builds the garage from two templates: the interface on the main canvas, and a world stage with
 * the camera, the showcase and the title intro. RegisterGarageScreenTemplates has to run first;
 * AddGarage then scales the canvas to world units, instantiates both templates and hands the intro
 * the screen's canvas groups. The builders store pointers to the objects they make in controller
 * components, so a parent or target must exist before the line that uses it. Several parts start
 * hidden, by alpha, by scale or by being inactive, and wait for other code to show them.
 */
#include "garage/GarageScreenTemplate.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/IncreaseRewardHandler.h"
#include "garage/UiLayout.h"
#include "garage/entrance/LogoScreen.h"
#include "garage/entrance/MovePlayerMainScene.h"
#include "garage/merge/MergeButtonNotification.h"
#include "garage/panels/BottomPanelController.h"
#include "garage/panels/GarageController.h"
#include "garage/panels/TopPanelController.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Garage {
namespace {

// The world's height on the screen: the camera's orthographic size is half of it.
constexpr float WORLD_HEIGHT = 10;

// Places a notification mark and switches it off at once, so it stays unseen until other code
// activates it.
engine::GameObject& Marked(const UiLayout& layout, const std::string& name, engine::GameObject& parent) {
    auto& mark = layout.Place(name, parent);
    mark.SetActive(false);
    return mark;
}

void BuildScreen(engine::GameObject& root, const nlohmann::json& data) {
    const UiLayout layout(data);
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the screen fill its parent canvas,
    // whatever size that has.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::CanvasGroup>()->SetAlpha(0); // shown by the intro

    auto* garage = root.AddComponent<Controllers::GarageController>();
    auto& weapons = layout.PlaceButton("WeaponsButton", root);
    garage->weaponCollectionButton = &weapons;
    // The controller gets the same button twice, as a Button and as its object, which the tutorial
    // fields hold. Both must be set together if the button changes.
    garage->weaponsCollectionForTutorial = &weapons.Owner();
    garage->weaponsNewIcon = &Marked(layout, "WeaponsNewIcon", weapons.Owner());
    auto& baths = layout.PlaceButton("BathsButton", root);
    garage->bathCollectionButton = &baths;
    garage->bathCollectionForTutorial = &baths.Owner();
    garage->bathNewIcon = &Marked(layout, "BathsNewIcon", baths.Owner());
    auto& merge = layout.PlaceButton("MergeButton", root);
    garage->mergeButton = &merge;
    garage->mergeForTutorial = &merge.Owner();
    // The notification component lives on the merge button's object and swaps between two sprite
    // names read from the template data, not from the layout.
    auto* mergeMark = merge.Owner().AddComponent<Dialogs::Merge::MergeButtonNotification>();
    mergeMark->mergeButtonIcon = layout.Place("MergeIcon", merge.Owner()).GetComponent<engine::Image>();
    engine::ReadField(data, "canMergeSprite", mergeMark->canMergeSprite);
    engine::ReadField(data, "noMergeSprite", mergeMark->noMergeSprite);
    // The chest slots and the boss button belong to the progression; here are their places.
    auto& chestSlots = layout.Place("ChestSlots", root);
    garage->takeChestTutorTarget = &chestSlots;
    garage->bossFightButton = &layout.Place("BossButton", root);

    auto& topObject = UiLayout::Stretched("TopPanel", root);
    auto* top = topObject.AddComponent<Library::CanvasNamespace::TopPanelController>();
    top->Settings = &layout.PlaceButton("SettingsButton", topObject);
    top->AchievementButton = &layout.PlaceButton("AchievementsButton", topObject);
    top->taskNotify = &Marked(layout, "TaskNotify", top->AchievementButton->Owner());

    auto& bottomObject = UiLayout::Stretched("BottomPanel", root);
    auto* bottom = bottomObject.AddComponent<Library::CanvasNamespace::BottomPanelController>();
    bottom->RandomFight = &layout.PlaceButton("FightButton", bottomObject);
    // The garage controller shares the bottom panel's fight button, so this line has to follow its
    // placement.
    garage->fightButton = &bottom->RandomFight->Owner();
    bottom->BossFight = &layout.PlaceButton("BattlePassButton", bottomObject);
    auto& toast = layout.Place("Toast", bottomObject);
    bottom->toast = &toast;
    bottom->toastText = &UiLayout::Label(toast);
    // The toast is hidden twice, by zero scale and by being inactive: activating it shows nothing
    // until its scale is raised too.
    toast.GetTransform().SetLocalScale({0, 0, 0});
    toast.SetActive(false);

    auto& tutorial = UiLayout::Stretched("TutorialCanvas", root);
    auto* tutorialGroup = tutorial.AddComponent<engine::CanvasGroup>();
    tutorialGroup->SetAlpha(0);
    // Alpha 0 only makes the layer invisible. It is stretched over the screen, so raycast blocking
    // is turned off as well to let taps through to the buttons.
    tutorialGroup->SetBlocksRaycasts(false);

    auto& x2 = layout.PlaceButton("X2RewardButton", root);
    auto* reward = x2.Owner().AddComponent<IncreaseRewardHandler>();
    reward->x2Reward = &x2;
    reward->x2Icon = layout.Place("X2Icon", x2.Owner()).GetComponent<engine::Image>();
    engine::ReadField(data, "x2ActiveSprite", reward->activeSprite);
    engine::ReadField(data, "x2NotActiveSprite", reward->notActive);
    reward->adReadyIcon = layout.Place("X2AdReady", x2.Owner()).GetComponent<engine::Image>();
    auto& timer = layout.Place("X2Timer", x2.Owner());
    // The timer's text lies on the X2 button and ignores raycasts, so a tap on the digits is left
    // to the button.
    timer.AddComponent<engine::Text>()->SetRaycastTarget(false);
    reward->timer = timer.AddComponent<Library::Timers::CountdownTimer>();
}

// One title letter from the template data: its picture, where it starts, and the place and scale
// passed to the intro. The scale is 1 unless the data changes it.
struct LetterData {
    std::string sprite;
    engine::Vector2 start, target;
    float scale = 1;
};

// The JSON library finds this function by argument-dependent lookup, so it must stay in
// LetterData's namespace; `letters` is read through it element by element.
void from_json(const nlohmann::json& json, LetterData& letter) {
    engine::ReadField(json, "sprite", letter.sprite);
    engine::ReadField(json, "start", letter.start);
    engine::ReadField(json, "target", letter.target);
    engine::ReadField(json, "scale", letter.scale);
}

// The position is local to `parent`, so a sprite under the logo object moves with it. Alpha 0
// gives a sprite that is active yet unseen until its colour is changed.
engine::SpriteRenderer& Sprite(const std::string& name, engine::GameObject& parent, const std::string& sprite,
                               engine::Vector3 position, float alpha = 1) {
    auto* object = engine::GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color.a = alpha;
    return *renderer;
}

// The garage's world: the cameras, the showcase and the intro. The screen's canvases are found by
// their templates' names once the scene is built.
void BuildStage(engine::GameObject& root, const nlohmann::json& data) {
    std::vector<LetterData> letters;
    std::string title, eyeSprite, reflectionSprite, chestsSprite;
    engine::Vector2 chestsPosition;
    engine::ReadField(data, "letters", letters);
    engine::ReadField(data, "title", title);
    engine::ReadField(data, "eye", eyeSprite);
    engine::ReadField(data, "reflection", reflectionSprite);
    engine::ReadField(data, "chests", chestsSprite);
    engine::ReadField(data, "chestsPosition", chestsPosition);

    auto* cameras = engine::GameObject::Create("Cameras", &root);
    // The camera below is a child of this object and takes its z of -10, apart from the sprites at
    // z 0. The intro receives this parent's transform, so moving it carries the camera along.
    cameras->GetTransform().SetPosition({0, 0, -10});
    auto* camera = engine::GameObject::Create("MainCamera", cameras);
    camera->SetTag(engine::Camera::MAIN_CAMERA_TAG); // the view the window shows
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::Physics2DRaycaster>(); // taps reach the chests through their colliders

    auto* showcase = engine::GameObject::Create("Vorrel", &root);
    showcase->GetTransform().SetPosition({-4, -1.5f, 0});
    // Made before the logo, which stores this pointer.
    auto* move = showcase->AddComponent<Scenes::MovePlayerMainScene>();

    auto* logoObject = engine::GameObject::Create("LogoScreen", &root);
    auto* logo = logoObject->AddComponent<Scenes::LogoScreen>();
    logo->_movePlayerMainScene = move;
    logo->cameras = &cameras->GetTransform();
    logo->textRect = &Sprite("Title", *logoObject, title, {-7, 2.5f, 0}, 0);
    logo->eye = &Sprite("Eye", *logoObject, eyeSprite, {-7, 4, 0}).GetTransform();
    // The reflection and the chests hang on the root, not on the logo object, so they stay in
    // place if the logo moves.
    logo->reflection = &Sprite("Reflection", root, reflectionSprite, {-7, -3, 0}, 0);
    auto& chests = Sprite("Chests", root, chestsSprite, {chestsPosition.x, chestsPosition.y, 0});
    chests.Owner().SetActive(false);
    logo->chests = &chests.Owner();
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto& letter = letters[i];
        auto& sprite =
            Sprite("Letter" + std::to_string(i), *logoObject, letter.sprite, {letter.start.x, letter.start.y, 0});
        // Zero scale hides the letter at its starting place. The target and final scale go to the
        // intro in the entry pushed next, which keeps the order of the data.
        sprite.GetTransform().SetLocalScale({0, 0, 0});
        logo->letters.push_back({&sprite.GetTransform(), letter.target, letter.scale});
    }
}

} // namespace

engine::GameObject& AddGarage(engine::GameObject& mainCanvas) {
    // Converts canvas units to world units. With a canvas 1000 units high the factor is 10 / 1000
    // = 0.01, so a panel of 200 units becomes 2 world units, a fifth of the view. The canvas must
    // already have its RectTransform and a height above zero.
    const float unitsPerCanvasUnit = WORLD_HEIGHT / mainCanvas.GetComponent<engine::RectTransform>()->Size().y;
    mainCanvas.GetTransform().SetLocalScale({unitsPerCanvasUnit, unitsPerCanvasUnit, 1});
    auto& templates = engine::Templates::Get();
    auto* screen = templates.Instantiate(GARAGE_SCREEN_TEMPLATE, &mainCanvas);
    auto* stage = templates.Instantiate(GARAGE_STAGE_TEMPLATE);
    // The stage's builder cannot reach the screen, as the two templates are separate. Their links
    // are therefore made here, once both exist.
    auto* logo = stage->GetComponentInChildren<Scenes::LogoScreen>();
    logo->mainCanvas = screen->GetComponent<engine::CanvasGroup>();
    // The name must match the object that BuildScreen creates, as the result is used at once.
    logo->tutorialCanvas = screen->FindChild("TutorialCanvas")->GetComponent<engine::CanvasGroup>();
    return *screen;
}

void RegisterGarageScreenTemplates(engine::Templates& templates) {
    // Both templates are registered together, so finding the first means the second is there too,
    // and repeated calls do nothing.
    if (templates.IsRegistered(GARAGE_SCREEN_TEMPLATE)) return;
    templates.Register(GARAGE_SCREEN_TEMPLATE, BuildScreen);
    templates.Register(GARAGE_STAGE_TEMPLATE, BuildStage);
}

} // namespace App::Garage
