/*
 * Assembles the bootstrapper's object when its template is instantiated; registration merely
 * stores the Build function under the template's name. Build adds the components the bootstrapper
 * depends on first, then the consent canvas as a child, and the bootstrapper last, so that its
 * pointers can be filled from objects that already exist.
 */
#include "startup/bootstrap/GameBootstrapperTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "progression/TutorialController.h"
#include "services/ads/AdsHelper.h"
#include "startup/bootstrap/GameBootstrapper.h"

namespace CodeBase::Infrastructure {
namespace {

void Build(engine::GameObject& root, const nlohmann::json& data) {
    auto* sql = root.AddComponent<Library::Data::SqlManager>();
    engine::ReadField(data, "databaseFile", sql->databaseFile);
    auto* dataHelper = root.AddComponent<Library::Data::VorrDataHelper>();
    auto* tutorial = root.AddComponent<App::Tutorial::TutorialController>();
    auto* ads = root.AddComponent<App::Ads::AdsHelper>();

    // The consent dialog shows above everything, the loading curtain included.
    int consentSortOrder = 0;
    // The order comes from the template's data, so raising the curtain's order means checking this
    // value too.
    engine::ReadField(data, "consentSortOrder", consentSortOrder);
    auto* canvasObject = engine::RectTransform::Create("ConsentCanvas", &root);
    canvasObject->AddComponent<engine::Canvas>()->SetSortOrder(consentSortOrder);
    auto* parent = engine::RectTransform::Create("GdprParent", canvasObject);
    auto* rect = parent->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the rectangle fill its canvas: on a
    // canvas of 1920 by 1080 it measures 1920 by 1080, and it follows later size changes.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});

    // The pointers are assigned after the component is added, and GameBootstrapper::Awake
    // dereferences three of them, so Awake must not run until Build has finished.
    auto* bootstrapper = root.AddComponent<GameBootstrapper>();
    engine::ReadField(data, "CurtainTemplate", bootstrapper->CurtainTemplate);
    bootstrapper->DataHelper = dataHelper;
    bootstrapper->Controller = tutorial;
    bootstrapper->AdsHelper = ads;
    bootstrapper->gdprParent = &parent->GetTransform();
}

} // namespace

void RegisterGameBootstrapperTemplate() {
    auto& templates = engine::Templates::Get();
    templates.RegisterOnce(GAME_BOOTSTRAPPER_TEMPLATE, Build);
}

} // namespace CodeBase::Infrastructure
