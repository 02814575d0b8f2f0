/*
 * Finds the one label on its object and writes text to it. Both SetText overloads replace the
 * stored list with a single pair and call Show, which looks the label up if needed, builds the
 * text and hands it to the label found. GetText reads from the label, not from the stored pair.
 */
#include "ui/text/TextAdapter.h"

#include "engine/GameObject.h"
#include "engine/text/Culture.h"

namespace Library::Text {

// The flag is set before the lookup, so a label added after a failed one is not picked up. The
// chain stops at its first hit, so at most one reference is set.
void TextAdapter::InitializeIfNeed() {
    if (_initialized) return;
    _initialized = true;
    if ((_text = GetComponent<engine::Text>())) _type = TEXT;
    else if ((_richText = GetComponent<engine::RichText>())) _type = RICH_TEXT;
    else if ((_richTextUi = GetComponent<engine::RichTextUI>())) _type = RICH_TEXT_UI;
}

TextAdapter::LabelType TextAdapter::Type() {
    InitializeIfNeed();
    return _type;
}

void TextAdapter::SetExactText(const std::string& text) { SetText(text); }

void TextAdapter::SetText(const std::string& textKey) {
    // Without arguments the text skips the formatter, so braces in it are shown as they are.
    _textKeyArgsPairList = {{textKey, std::nullopt}};
    Show();
}

void TextAdapter::SetText(const std::string& textKey, std::vector<engine::FormatArg> args) {
    _textKeyArgsPairList = {{textKey, std::move(args)}};
    Show();
}

std::string TextAdapter::PairText(const TextKeyArgsPair& pair) {
    if (pair.text.empty()) return {};
    if (pair.args) return engine::FormatList(engine::Culture::Device(), pair.text, *pair.args);
    return pair.text;
}

void TextAdapter::Show() {
    InitializeIfNeed();
    std::string shown;
    for (size_t i = 0; i < _textKeyArgsPairList.size(); ++i) {
        if (i > 0) shown += _delimiter;
        shown += PairText(_textKeyArgsPairList[i]);
    }
    if (auto* text = _text.Get()) text->SetText(std::move(shown));
    else if (auto* rich = _richText.Get()) rich->SetText(std::move(shown));
    else if (auto* richUi = _richTextUi.Get()) richUi->SetText(std::move(shown));
}

std::string TextAdapter::GetText() {
    InitializeIfNeed();
    if (auto* text = _text.Get()) return text->GetText();
    if (auto* rich = _richText.Get()) return rich->GetText();
    if (auto* richUi = _richTextUi.Get()) return richUi->GetText();
    return {};
}

} // namespace Library::Text
