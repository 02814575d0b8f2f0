#pragma once
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off control: a click while interactable flips it. Listeners hear every change of the
// value, and only changes.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }
    void OnPointerClick(PointerEventData& data) override;

private:
    bool _isOn = false;
    UiEvent<bool> _onValueChanged;
};

} // namespace engine
