#pragma once
#include "battle/water/WaterUsedWeaponBase.h"

namespace engine {
class LineRenderer;
}

namespace App::Battle {

// The aiming water rifle: in a battle it draws its aiming line to the other bath and turns toward it every
// frame; once the result screen is asked for it neither turns nor shoots. Outside a battle the line is
// hidden and the rifle does nothing.
class Rifle final : public WaterUsedWeaponBase {
public:
    engine::LineRenderer* _renderer = nullptr;
    engine::GameObject* startLineRendererPosition = nullptr;
    engine::GameObject* target = nullptr; // the line's end

    bool IsAiming() const { return battle; }
    // Only while aiming: the water gun's start, with the line drawn.
    void StartAction() override;
    void HideAim() { battle = false; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void DrawLine();
    bool battle = false;
};

} // namespace App::Battle
