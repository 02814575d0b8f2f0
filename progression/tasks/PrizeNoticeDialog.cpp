/*
 * Fills a small prize notice with an icon and an amount, and wires its OK button to close it.
 */
#include "progression/tasks/PrizeNoticeDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace App::Achievements {

// The image and text fields must be assigned beforehand, as neither is checked.
void PrizeNoticeDialog::Setup(const std::string& prizeIcon, int64_t prizeAmount) {
    prizeImage->SetSprite(prizeIcon);
    prizeAmountText->SetText(std::to_string(prizeAmount));
}

void PrizeNoticeDialog::SetupButton(std::function<void()> action) {
    okButton->OnClick().AddListener(std::move(action));
}

void PrizeNoticeDialog::Start() {
    Dialog::Start();
    HideOnClick(okButton);
}

} // namespace App::Achievements
