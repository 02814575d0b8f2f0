#pragma once
#include "core/IDataService.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"

namespace App::Chests {

// Brings the daily chest onto the main scene once the merge tutorial step is done: it drops from
// ENTRY_Y to _availablePosY over MOVE_TIME, eased by the editor's curve. Before that it stays
// where the scene placed it.
class DailyChestController : public engine::Component, public engine::Injectable<DailyChestController> {
public:
    static constexpr float ENTRY_Y = 10;
    static constexpr float MOVE_TIME = 2;

    // Editor fields.
    float _availablePosY = 4.8f;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void Construct(CodeBase::Infrastructure::IDataService& dataService) { _dataService = &dataService; }

    bool Available() const;
    void MoveToScene();
    void MoveOut();

protected:
    void Start() override;

private:
    void MoveY(float from, float to);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    float _startPosY = 0;
};

} // namespace App::Chests
