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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace App::Battle {
namespace {

struct Point {
    BattlePointType type = BattlePointType::NONE;
    float x = 0;
    float y = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("type", &Point::type), engine::Field("x", &Point::x),
                                  engine::Field("y", &Point::y));
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("x", &Rect::x), engine::Field("y", &Rect::y),
                                  engine::Field("width", &Rect::width), engine::Field("height", &Rect::height));
    }
};

struct Layout {
    std::vector<Point> points;
    std::string firstNonBossArena, secondNonBossArena, firstBossArena, secondBossArena;
    std::vector<std::string> laughSFX;
    int canvasSortOrder = 0;
    Rect readyButton, backButton, adsButton, roundLabel;
    std::string resultDescriptionTerm;

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("points", &Layout::points), engine::Field("firstNonBossArena", &Layout::firstNonBossArena),
            engine::Field("secondNonBossArena", &Layout::secondNonBossArena),
            engine::Field("firstBossArena", &Layout::firstBossArena),
            engine::Field("secondBossArena", &Layout::secondBossArena), engine::Field("laughSFX", &Layout::laughSFX),
            engine::Field("canvasSortOrder", &Layout::canvasSortOrder),
            engine::Field("readyButton", &Layout::readyButton), engine::Field("backButton", &Layout::backButton),
            engine::Field("adsButton", &Layout::adsButton), engine::Field("roundLabel", &Layout::roundLabel),
            engine::Field("resultDescriptionTerm", &Layout::resultDescriptionTerm));
    }
};

engine::GameObject* Place(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* transform = object->GetComponent<engine::RectTransform>();
    transform->SetSizeDelta({rect.width, rect.height});
    transform->SetAnchoredPosition({rect.x, rect.y});
    return object;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* object = Place(name, parent, rect);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

engine::Text* MakeLabel(const std::string& name, engine::GameObject& parent, const Rect& rect) {
    auto* text = Place(name, parent, rect)->AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    return text;
}

void Build(engine::GameObject& root, const nlohmann::json& data, const MovingAnimationCurvesContainer& curves) {
    const auto layout = engine::ReadValue<Layout>(data);

    auto* points = engine::GameObject::Create("BattlePoints", &root)->AddComponent<BattlePoints>();
    for (const auto& point : layout.points) {
        auto* object = engine::GameObject::Create(engine::EnumName(point.type), &points->Owner());
        object->GetTransform().SetPosition({point.x, point.y, 0});
        points->battlePointsList.push_back({point.type, object});
    }

    auto* scene = root.AddComponent<BattleScene>();
    scene->_firstNonBossArena = layout.firstNonBossArena;
    scene->_secondNonBossArena = layout.secondNonBossArena;
    scene->_firstBossArena = layout.firstBossArena;
    scene->_secondBossArena = layout.secondBossArena;
    scene->laughSFX = layout.laughSFX;

    auto* canvasObject = engine::RectTransform::Create("BattleCanvas", &root);
    canvasObject->AddComponent<engine::Canvas>()->SetSortOrder(layout.canvasSortOrder);
    auto* view = canvasObject->AddComponent<BattleViewController>();
    view->moverCurveContainer = &curves;
    view->round = MakeLabel("RoundLabel", *canvasObject, layout.roundLabel);
    view->readyButton = MakeButton("ReadyButton", *canvasObject, layout.readyButton);
    view->StartBattle = MakeLabel("StartText", view->readyButton->Owner(), {0, 0, layout.readyButton.width, layout.readyButton.height});
    scene->Back = MakeButton("BackButton", *canvasObject, layout.backButton);
    scene->Ads = MakeButton("AdsButton", *canvasObject, layout.adsButton);
    scene->AdsText = &MakeLabel("AdsText", scene->Ads->Owner(), {0, 0, layout.adsButton.width, layout.adsButton.height})->Owner();
    auto* blocker = engine::RectTransform::Create("EnemyBlocker", canvasObject);
    blocker->SetActive(false);
    scene->enemyBlocker = blocker;
    BuildHud(*canvasObject);
    BuildResultScreen(*canvasObject, layout.resultDescriptionTerm);
}

} // namespace

void RegisterBattleSceneTemplate(engine::Templates& templates, const MovingAnimationCurvesContainer& curves) {
    RegisterResultDialogTemplates(templates);
    if (templates.IsRegistered(BATTLE_SCENE_TEMPLATE)) return;
    templates.Register(BATTLE_SCENE_TEMPLATE,
                       [&curves](engine::GameObject& root, const nlohmann::json& data) { Build(root, data, curves); });
}

} // namespace App::Battle
