/*
 * Turns the scene's JSON data into live objects under a given root. Build reads the whole record
 * into a Layout first, then makes the battle points, the optional water strip, the scene component
 * and the canvas with its view. Place, MakeButton and MakeLabel each make one canvas object from a
 * Rect, and Build stores the results in the fields of BattleScene and BattleViewController, which
 * is why those components are added before the widgets they refer to. The registered builder holds
 * the curves by reference, so they must outlive both the template and the views built from it.
 */
#include "battle/BattleSceneTemplate.h"

#include <string>
#include <vector>

#include "battle/BattlePoints.h"
#include "battle/BattleScene.h"
#include "battle/BattleViewController.h"
#include "battle/MovingAnimationCurvesContainer.h"
#include "battle/hud/HudTemplate.h"
#include "battle/result/ResultTemplates.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screen/CanvasResizer.h"
#include "ui/tutorial/TutorialButton.h"

namespace App::Battle {
namespace {

// One battle point of the layout. Its position is two-dimensional; Build puts every point at z 0.
struct Point {
    BattlePointType type = BattlePointType::NONE;
    float x = 0;
    float y = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("type", &Point::type), engine::Field("x", &Point::x),
                                  engine::Field("y", &Point::y));
    }
};

// One record shared by the buttons, the labels and the water strip, each reading only the fields
// it needs. For canvas widgets x and y are an anchored position; for the water strip they are a
// world position.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    std::string sprite; // of a button; none: a plain image
    std::string text;   // of a label, or of the label on a button
    int fontSize = 14;
    // Of a button the tutorial switches: the feature it waits for, NONE for none; empty: not switched.
    std::string gate;

    static constexpr auto Fields() {
        // Only the position and size are declared as required. The others are optional and keep
        // their defaults, so a label can leave out sprite and gate and gets font size 14 if it
        // names none.
        return engine::JsonFields(
            engine::Field("x", &Rect::x), engine::Field("y", &Rect::y), engine::Field("width", &Rect::width),
            engine::Field("height", &Rect::height), engine::OptionalField("sprite", &Rect::sprite),
            engine::OptionalField("text", &Rect::text), engine::OptionalField("fontSize", &Rect::fontSize),
            engine::OptionalField("gate", &Rect::gate));
    }

    // The label covering a button, with the button's text.
    Rect Label() const { return {0, 0, width, height, "", text, fontSize, ""}; }
};

// The whole data record of the template. The chest icon and the water surface are its optional
// parts; an absent water surface keeps width 0, which Build takes as a sign to make none.
struct Layout {
    std::vector<Point> points;
    std::string firstNonBossArena, secondNonBossArena, firstBossArena, secondBossArena;
    std::vector<std::string> laughSFX;
    int canvasSortOrder = 0;
    Rect readyButton, backButton, adsButton, roundLabel;
    std::string resultDescriptionTerm;
    std::string resultFirstChestIcon; // the first chest's picture on the result's first-chest pages
    Rect waterSurface;                // world units, centred on x, y; none when its width is 0

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("points", &Layout::points), engine::Field("firstNonBossArena", &Layout::firstNonBossArena),
            engine::Field("secondNonBossArena", &Layout::secondNonBossArena),
            engine::Field("firstBossArena", &Layout::firstBossArena),
            engine::Field("secondBossArena", &Layout::secondBossArena), engine::Field("laughSFX", &Layout::laughSFX),
            engine::Field("canvasSortOrder", &Layout::canvasSortOrder),
            engine::Field("readyButton", &Layout::readyButton), engine::Field("backButton", &Layout::backButton),
            engine::Field("adsButton", &Layout::adsButton), engine::Field("roundLabel", &Layout::roundLabel),
            engine::Field("resultDescriptionTerm", &Layout::resultDescriptionTerm),
            engine::OptionalField("resultFirstChestIcon", &Layout::resultFirstChestIcon),
            engine::OptionalField("waterSurface", &Layout::waterSurface));
    }
};

// Makes a child of the parent with a RectTransform of the given size and position. The anchors are
// left as Create sets them, so x and y are offsets from that anchor and not screen coordinates.
engine::GameObject* Place(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* transform = object->GetComponent<engine::RectTransform>();
    transform->SetSizeDelta({rect.width, rect.height});
    transform->SetAnchoredPosition({rect.x, rect.y});
    return object;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* object = Place(name, parent, rect);
    object->AddComponent<engine::Image>()->SetSprite(rect.sprite);
    auto* button = object->AddComponent<engine::Button>();
    // Only an empty gate leaves the button out of the tutorial's control. The text "NONE" is not
    // empty, so such a button is still gated, just without a feature to wait for.
    if (!rect.gate.empty()) Tutorial::TutorialButton::Gate(*object, rect.gate);
    return button;
}

engine::Text* MakeLabel(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* text = Place(name, parent, rect)->AddComponent<engine::Text>();
    // A label may lie right over a button, as the start text and the offer's text do. With
    // raycasts off it does not catch the clicks meant for the button beneath.
    text->SetRaycastTarget(false);
    text->SetText(rect.text);
    text->SetFontSize(rect.fontSize);
    return text;
}

void Build(engine::GameObject& root, const nlohmann::json& data, const MovingAnimationCurvesContainer& curves) {
    const auto layout = engine::ReadValue<Layout>(data);

    auto* points = engine::GameObject::Create("BattlePoints", &root)->AddComponent<BattlePoints>();
    for (const auto& point : layout.points) {
        // The object is named after its point type and hangs under the points' own object, so the
        // points stay together in the hierarchy.
        auto* object = engine::GameObject::Create(engine::EnumName(point.type), &points->Owner());
        object->GetTransform().SetPosition({point.x, point.y, 0});
        // Entries keep the order of the data. Nothing here filters a repeated type, so two points
        // of one type give two entries.
        points->battlePointsList.push_back({point.type, object});
    }

    if (layout.waterSurface.width > 0) { // a trigger strip the floats, mines, splashes and shots meet
        const auto& water = layout.waterSurface;
        auto* surface = engine::GameObject::Create("WaterSurface", &root);
        surface->SetTag("WaterSurface");
        surface->GetTransform().SetPosition({water.x, water.y, 0});
        auto* strip = surface->AddComponent<engine::BoxCollider2D>();
        // The size is the full extent, not half of it: a strip of width 10 placed at x 0 reaches
        // from -5 to 5.
        strip->SetSize({water.width, water.height});
        strip->SetIsTrigger(true);
    }

    // The scene component sits on the root and is added before the canvas exists. Its arenas and
    // laughs are filled in at once, its buttons, text and blocker further down as they are made.
    auto* scene = root.AddComponent<BattleScene>();
    scene->_firstNonBossArena = layout.firstNonBossArena;
    scene->_secondNonBossArena = layout.secondNonBossArena;
    scene->_firstBossArena = layout.firstBossArena;
    scene->_secondBossArena = layout.secondBossArena;
    scene->laughSFX = layout.laughSFX;

    auto* canvasObject = engine::RectTransform::Create("BattleCanvas", &root);
    canvasObject->AddComponent<engine::Canvas>()->SetSortOrder(layout.canvasSortOrder);
    // Laid out for the 1280 by 720 design, scaled to the screen.
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<Library::Fitting::CanvasResizer>();
    auto* view = canvasObject->AddComponent<BattleViewController>();
    // The view keeps the address of the curves, not a copy, and looks them up there for as long as
    // it lives.
    view->moverCurveContainer = &curves;
    view->round = MakeLabel("RoundLabel", *canvasObject, layout.roundLabel);
    view->readyButton = MakeButton("ReadyButton", *canvasObject, layout.readyButton);
    // The text is a child of the button, so the button must exist first. Label() gives it the
    // button's size at offset 0: a 200 by 60 button at (300, -250) gets a 200 by 60 label at (0,
    // 0) within it.
    view->StartBattle = MakeLabel("StartText", view->readyButton->Owner(), layout.readyButton.Label());
    scene->Back = MakeButton("BackButton", *canvasObject, layout.backButton);
    scene->Ads = MakeButton("AdsButton", *canvasObject, layout.adsButton);
    scene->AdsText = &MakeLabel("AdsText", scene->Ads->Owner(), layout.adsButton.Label())->Owner();
    auto* blocker = engine::RectTransform::Create("EnemyBlocker", canvasObject);
    // Created inactive, so it stays out of play until it is switched on through
    // scene->enemyBlocker.
    blocker->SetActive(false);
    scene->enemyBlocker = blocker;
    BuildHud(*canvasObject);
    BuildResultScreen(*canvasObject, layout.resultDescriptionTerm, layout.resultFirstChestIcon);
}

} // namespace

// The dialog templates are handed over on every call, before the check; the scene template is
// registered only if its name is still free. A later call with other curves therefore changes
// nothing for the scene: the curves of the first registration stay in use.
void RegisterBattleSceneTemplate(engine::Templates& templates, const MovingAnimationCurvesContainer& curves) {
    RegisterResultDialogTemplates(templates);
    if (templates.IsRegistered(BATTLE_SCENE_TEMPLATE)) return;
    templates.Register(BATTLE_SCENE_TEMPLATE,
                       [&curves](engine::GameObject& root, const nlohmann::json& data) { Build(root, data, curves); });
}

} // namespace App::Battle
