#pragma once
#include "engine/Object.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
}

namespace Library::Dialogs {

// The notice after a cloud save; its OK button closes it.
class SaveProgressDialog : public Dialog {
public:
    engine::Ref<engine::Button> okButton; // required

protected:
    void Start() override;
};

} // namespace Library::Dialogs
