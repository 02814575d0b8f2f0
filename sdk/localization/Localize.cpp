/*
 * Pushes the translation into the label on the same object; without a label or a term it does
 * nothing, and a language change shows only at the next refresh.
 */
#include "sdk/localization/Localize.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "sdk/localization/LocalizationManager.h"

namespace sdk {

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

void Localize::Refresh() {
    auto* label = GetComponent<engine::Text>();
    if (!label || _term.empty()) return;
    std::string text = LocalizationManager::GetTranslation(_term);
    label->SetText(text.empty() ? _term : std::move(text));
}

} // namespace sdk
