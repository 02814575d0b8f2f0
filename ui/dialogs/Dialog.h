#pragma once
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "foundation/runtime/Event.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Library::Dialogs {

// Both take the dialog's scene object.
using DialogShownHandler = CodeBase::Infrastructure::Delegate<engine::GameObject&>;
using DialogHiddenHandler = CodeBase::Infrastructure::Delegate<engine::GameObject&>;

// The base of every dialog. A dialog is one-shot: each opening is a fresh copy of its template,
// made and injected through the scene's DialogsContainer, shown under the main canvas with the
// sound "window_opn_01"; closing plays "window_cls_01", raises the hidden event and destroys the
// copy. Every button that closes a dialog calls the virtual Hide, so an override always runs.
//
// Subclasses that need more than the base's services derive through
// engine::DerivedInjectable<Self, Dialog> and declare their own Construct.
class Dialog : public engine::Component, public engine::Injectable<Dialog> {
public:
    static constexpr const char* SHOW_SOUND = "window_opn_01";
    static constexpr const char* HIDE_SOUND = "window_cls_01";
    static constexpr float SOUND_VOLUME = 0.5f;

    // Editor fields, either may be empty: the close button, and the hide area (a button covering
    // the space around the dialog). A click on either closes the dialog.
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _hideDialogButtonArea;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   Audio::SoundPlayer& soundPlayer);

    bool Visible() const { return _visible; }

    // Opens the dialog under `parent` (keeping its world position): opening sound, activated,
    // visible, shown event. Nothing when it is already visible.
    virtual void Show(engine::RectTransform& parent);
    // Closes and destroys it at once: deactivated, hidden, hidden event, destroyed at the end of the
    // frame; no sound, and also when it was never shown.
    virtual void ForceHide();
    // Closes and destroys it with the closing sound. Nothing when it is not visible.
    virtual void Hide();
    virtual Dialog& AddHiddenHandler(DialogHiddenHandler handler);
    virtual Dialog& RemoveHiddenHandler(const DialogHiddenHandler& handler);
    Dialog& AddShownHandler(DialogShownHandler handler);
    Dialog& RemoveShownHandler(const DialogShownHandler& handler);

    // Switches the hide area off: a click around the dialog no longer closes it.
    Dialog& DisableHideArea();
    // Moves the dialog under the canvas on its object or its nearest ancestor, as the last child
    // there, so it is drawn above its siblings.
    void SetOnTopCanvas();

protected:
    // Binds the close button, the hide area and a button on the dialog's own object to Hide; a
    // dialog that starts without Show (placed in a scene) becomes visible and raises its shown event.
    // Subclasses call it first.
    void Start() override;
    // A dialog destroyed while visible (its scene unloads) raises its hidden event, so that the
    // dialogs container no longer counts it.
    void OnDestroy() override;
    // Raises the shown event when visible, else the hidden event.
    void NotifyListeners();
    // Binds a click of the button (when there is one) to the virtual Hide.
    void HideOnClick(engine::Button* button);

    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Audio::SoundPlayer* _soundPlayer = nullptr;

private:
    void PlaySound(const char* clip);
    void Close(bool withSound);

    bool _visible = false;
    CodeBase::Infrastructure::Event<engine::GameObject&> _onDialogShown;
    CodeBase::Infrastructure::Event<engine::GameObject&> _onDialogHidden;
};

} // namespace Library::Dialogs
