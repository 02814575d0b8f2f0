/*
 * Shows a short notice and removes it by tap or by timer. Show wires the close area, sets the
 * texts, places the object and starts the timer; both ways out end in Hide.
 */
#include "ui/dialogs/Toast.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Library::Dialogs {

void Toast::Show(engine::RectTransform& parent, const std::string& textKey, const std::string& titleKey) {
    _closeArea->OnClick().AddListener([self = engine::Ref<Toast>(this)] {
        if (self) self->Hide();
    });
    _messageText->SetTerm(textKey);
    _titleText->SetTerm(titleKey);
    Owner().SetParent(&parent.Owner(), true);
    // Set after the change of parent, which can itself alter the local scale and position.
    GetTransform().SetLocalScale(engine::Vector3::One());
    GetTransform().SetLocalPosition({0, 0, 0});
    Owner().SetActive(true);
    StartRoutine(HideLater());
}

engine::Routine Toast::HideLater() {
    co_await engine::WaitForSeconds(DURATION);
    Hide();
}

void Toast::Hide() {
    Owner().SetActive(false);
    engine::GameObject::Destroy(&Owner());
}

} // namespace Library::Dialogs
