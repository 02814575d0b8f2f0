#pragma once
#include "engine/Component.h"

namespace Library::Fitting {

// Keeps its UI rectangle inside the screen's safe area (clear of notches and rounded corners):
// its anchors become the safe area's corners as fractions of the screen. Refreshed at creation
// and, while the device is held landscape (left or right), every frame.
class SafeArea : public engine::Component {
public:
    void UpdateSaveArea();

protected:
    void Awake() override { UpdateSaveArea(); }
    void Update() override;
};

} // namespace Library::Fitting
