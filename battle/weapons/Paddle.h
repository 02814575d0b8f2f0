#pragma once
#include "battle/weapons/CloseDistanceWeaponBase.h"

namespace App::Battle {

// The paddle: its mount never starts it; its own trigger zone does (PaddleTrigger). Its first damaging touch
// in an action swings it to 60°, dips the touched object by 0.2 and shows a copy of the hit effect on it for
// 0.3 s. A bomb in its way makes it swing but takes no dip and sets no flag.
class Paddle final : public CloseDistanceWeaponBase {
protected:
    void OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) override;
};

// The paddle's trigger zone: whatever enters it starts the paddle's swing (the base close start).
class PaddleTrigger final : public engine::Component, public engine::ITriggerEnter2DHandler {
public:
    CloseDistanceWeaponBase* _base = nullptr; // template data: the paddle
    bool triggered = false;
    int index = 0; // how many times the zone was entered

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace App::Battle
