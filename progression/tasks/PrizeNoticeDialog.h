#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace App::Achievements {

// The notice of a prize taken: its icon and amount; the OK button closes it.
class PrizeNoticeDialog : public Library::Dialogs::Dialog {
public:
    static constexpr const char* TEMPLATE = "PurchasedDialog";

    // Editor fields.
    engine::Image* prizeImage = nullptr;
    engine::Button* okButton = nullptr;
    engine::Text* prizeAmountText = nullptr;

    void Setup(const std::string& prizeIcon, int64_t prizeAmount);
    // A further action of the OK button, run before the dialog closes.
    void SetupButton(std::function<void()> action);

protected:
    void Start() override;
};

} // namespace App::Achievements
