/*
 * Runs a dialog from shown to destroyed, with _visible as the state its handlers are told about.
 * Show plays a sound, then activates and reparents the object; Hide and ForceHide meet in Close,
 * which deactivates and destroys it. NotifyListeners picks the handler list from _visible, so the
 * flag must be set before each call. Construct has to come before Show or Hide, which use the
 * sound player.
 */
#include "ui/dialogs/Dialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/SoundPlayer.h"

namespace Library::Dialogs {

void Dialog::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                       Audio::SoundPlayer& soundPlayer) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _soundPlayer = &soundPlayer;
}

void Dialog::HideOnClick(engine::Button* button) {
    if (!button) return;
    button->OnClick().AddListener([self = engine::Ref<Dialog>(this)] {
        // Hide is virtual, so these clicks also run a subclass's version, such as the one in
        // AcceptDialog that lowers its active flag.
        if (self) self->Hide();
    });
}

void Dialog::Start() {
    // Above whatever the dialog's template put in the panel after it, where it is seen and reached.
    if (auto* close = _closeButton.Get()) close->Owner().SetAsLastSibling();
    HideOnClick(_closeButton.Get());
    HideOnClick(_hideDialogButtonArea.Get());
    HideOnClick(GetComponent<engine::Button>());
    // A dialog that starts without Show is reported as shown here; after Show the flag is already
    // set, so its handlers are not called twice.
    if (!_visible) {
        _visible = true;
        NotifyListeners();
    }
}

void Dialog::Show(engine::RectTransform& parent) {
    if (_visible) return;
    PlaySound(SHOW_SOUND);
    Owner().SetActive(true);
    Owner().SetParent(&parent.Owner(), true);
    _visible = true;
    NotifyListeners();
}

void Dialog::Hide() {
    if (!_visible) return;
    Close(true);
}

void Dialog::ForceHide() { Close(false); }

void Dialog::Close(bool withSound) {
    if (withSound) PlaySound(HIDE_SOUND);
    Owner().SetActive(false);
    // Cleared before Destroy, so OnDestroy finds the dialog hidden and does not report it again.
    _visible = false;
    NotifyListeners();
    engine::GameObject::Destroy(&Owner());
}

void Dialog::OnDestroy() {
    // Passes only for a dialog destroyed while visible without Close, whose hidden handlers still
    // have to be told.
    if (!_visible) return;
    _visible = false;
    NotifyListeners();
}

void Dialog::PlaySound(const char* clip) {
    _soundPlayer->PlaySound(clip, Audio::SoundPlayer::MasterMixerGroup::SFX, SOUND_VOLUME);
}

void Dialog::NotifyListeners() {
    if (_visible) _onDialogShown.Invoke(Owner());
    else _onDialogHidden.Invoke(Owner());
}

Dialog& Dialog::AddHiddenHandler(DialogHiddenHandler handler) {
    _onDialogHidden.Add(std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(const DialogHiddenHandler& handler) {
    _onDialogHidden.Remove(handler);
    return *this;
}

Dialog& Dialog::AddShownHandler(DialogShownHandler handler) {
    _onDialogShown.Add(std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveShownHandler(const DialogShownHandler& handler) {
    _onDialogShown.Remove(handler);
    return *this;
}

Dialog& Dialog::DisableHideArea() {
    if (auto* area = _hideDialogButtonArea.Get()) area->SetEnabled(false);
    return *this;
}

void Dialog::SetOnTopCanvas() {
    auto* canvas = Owner().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    // The canvas found may sit on the dialog itself, which cannot be its own parent; then only the
    // sibling order changes.
    if (&canvas->Owner() != &Owner()) Owner().SetParent(&canvas->Owner(), true);
    if (Owner().Parent()) Owner().SetAsLastSibling();
}

} // namespace Library::Dialogs
