#include "startup/bootstrap/GameRunner.h"

#include "core/IDataService.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/container/Scopes.h"
#include "startup/bootstrap/GameBootstrapper.h"

namespace CodeBase::Infrastructure {

void GameRunner::Construct(IDataService& dataService) { _dataService = &dataService; }

void GameRunner::Awake() {
    engine::Time::Get().SetTargetFrameRate(TARGET_FRAME_RATE);
    // Made through the project scope, so that a bootstrapper made here is injected like the
    // installer's and survives scene changes.
    if (!engine::GameObject::FindObjectOfType<CodeBase::Infrastructure::GameBootstrapper>(true))
        engine::Scopes::Project().Instantiate(GameBootstrapper);
}

void GameRunner::OnEnable() {
    _pauseListener = engine::Application::AddPauseListener([this](bool paused) {
        if (paused && _dataService) _dataService->SetLastSeesionTicks();
    });
}

void GameRunner::OnDisable() { engine::Application::RemoveListener(_pauseListener); }

} // namespace CodeBase::Infrastructure
