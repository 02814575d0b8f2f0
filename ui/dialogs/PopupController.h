#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Library::Dialogs {

// One plain pop-up object, shown with a header and a body. A pop-up asked for while one shows
// waits; closing shows the waiting one asked for last (last in, first out), or hides the pop-up.
class PopupController : public engine::Component {
public:
    // Editor fields.
    engine::Ref<engine::Text> Header, Body;
    engine::Ref<engine::GameObject> Popup;

    void showPopup(const std::string& header, const std::string& body);
    void closePopup();

    const std::vector<std::pair<std::string, std::string>>& Waiting() const { return awaitingList; }

private:
    void Fill(const std::string& header, const std::string& body);
    std::vector<std::pair<std::string, std::string>> awaitingList;
};

} // namespace Library::Dialogs
