#pragma once
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/audio/SoundPlayer.h"

namespace Library::Audio {

// Plays "click_01" (SFX, volume 0.8) on every click of the button of its object, or, without a
// button, on every change of its toggle. Listens while enabled; needs one of the two.
class ButtonClickSound : public engine::Component, public engine::Injectable<ButtonClickSound> {
public:
    static constexpr const char* CLICK = "click_01";
    static constexpr float VOLUME = 0.8f;

    void Construct(SoundPlayer& soundPlayer) { _soundPlayer = &soundPlayer; }
    void PlayClick();
    void PlayClickOnToggle(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<SoundPlayer> _soundPlayer;
    int _listener = 0;
};

} // namespace Library::Audio
