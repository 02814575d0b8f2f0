#include "battle/water/Rifle.h"

#include <cmath>

#include "battle/BathFastenersHandler.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/LineRenderer.h"

namespace App::Battle {
namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// The line's end on the other fighter's bath: the hub that is not above this rifle, looked up among the
// scene's hubs when the rifle fires (the rifle knows only its own side).
engine::GameObject* OtherBathsLineEnd(const engine::GameObject& rifle) {
    const auto* own = rifle.GetComponentInParent<BathFastenersHandler>();
    for (auto* hub : engine::GameObject::FindObjectsOfType<BathFastenersHandler>())
        if (hub != own) return hub->GetLineRendererEndPos();
    return nullptr;
}

} // namespace

void Rifle::Start() {
    battle = engine::SceneManager::Get().ActiveScene().Name() != "Main";
    if (battle) target = OtherBathsLineEnd(Owner());
    else if (_renderer) _renderer->Owner().SetActive(false);
    if (_signalBus) _signalBus->Subscribe<Signals::ShowEndBattleViewSignal>(*this, [this] { HideAim(); });
}

void Rifle::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::ShowEndBattleViewSignal>(*this);
}

void Rifle::DrawLine() {
    if (!_renderer || !startLineRendererPosition || !target) return;
    _renderer->SetPosition(0, startLineRendererPosition->GetTransform().Position());
    _renderer->SetPosition(1, target->GetTransform().Position());
}

void Rifle::StartAction() {
    if (!battle) return;
    WaterUsedWeaponBase::StartAction();
    DrawLine();
}

void Rifle::Update() {
    if (!battle || !target) return;
    DrawLine();
    const auto at = target->GetTransform().Position();
    const auto self = GetTransform().Position();
    const float dx = at.x - self.x;
    const float dy = at.y - self.y;
    const float angle = std::atan2(dy, isPlayer ? dx : -dx) * RAD_TO_DEG;
    // The enemy's rifle sits on a bath mirrored along x, which shows its own turn reversed: the turn about
    // (0, 0, -1) in the world is the same angle about the rifle's own forward axis.
    GetTransform().SetRotation(angle);
}

} // namespace App::Battle
