/*
 * Chooses one control in Awake and keeps a listener on it for each enabled period, so a click or a
 * toggle change ends in PlayClick.
 */
#include "ui/audio/ButtonClickSound.h"

#include "engine/GameObject.h"

namespace Library::Audio {

void ButtonClickSound::Awake() {
    _button = GetComponent<engine::Button>();
    // Looked up only without a button, so _toggle stays empty beside one, and OnEnable and
    // OnDisable, testing the button first, act on the same control.
    if (!_button) _toggle = GetComponent<engine::Toggle>();
}

void ButtonClickSound::OnEnable() {
    if (auto* button = _button.Get()) _listener = button->OnClick().AddListener([this] { PlayClick(); });
    else if (auto* toggle = _toggle.Get())
        _listener = toggle->OnValueChanged().AddListener([this](bool on) { PlayClickOnToggle(on); });
}

void ButtonClickSound::OnDisable() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_listener);
    else if (auto* toggle = _toggle.Get()) toggle->OnValueChanged().RemoveListener(_listener);
    _listener = 0;
}

void ButtonClickSound::PlayClick() {
    if (auto* sounds = _soundPlayer.Get()) sounds->PlaySound(CLICK, SoundPlayer::MasterMixerGroup::SFX, VOLUME);
}

void ButtonClickSound::PlayClickOnToggle(bool) { PlayClick(); }

} // namespace Library::Audio
