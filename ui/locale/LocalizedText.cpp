/*
 * Turns stored keys, arguments or exact text into one string and writes it to whichever label the
 * object carries. The set operations only record content and then call Show, which picks one of
 * three forms: exact text when _enabled is false, pairs joined by the delimiter when
 * _formattedBase is empty, otherwise the base with the pairs as arguments. Because the content is
 * kept, ReloadText can run Show again after the table changes. _textApplied records that something
 * has been shown, which stops Start from replacing it with the editor's key.
 */
#include "ui/locale/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace Library::Locale {

void LocalizedText::Construct(LocaleHelper& localeHelper) { _localeHelper = &localeHelper; }

void LocalizedText::InitializeIfNeed() {
    if (_initialized) return;
    // Set before the lookup, so an object without a label is not searched again on every call.
    _initialized = true;
    if ((_text = GetComponent<engine::Text>())) return;
    if ((_richText = GetComponent<engine::RichText>())) return;
    _richTextUi = GetComponent<engine::RichTextUI>();
}

void LocalizedText::Start() {
    if (!_textApplied && _enabled) SetText(_textKey);
}

std::vector<LocalizedText::TextKeyArgsPair> LocalizedText::Pairs(const std::vector<std::string>& keys) {
    std::vector<TextKeyArgsPair> pairs;
    pairs.reserve(keys.size());
    for (const auto& key : keys) pairs.push_back({key, std::nullopt});
    return pairs;
}

void LocalizedText::SetText(const std::string& textKey) {
    SetMultiText("", std::vector<TextKeyArgsPair>{{textKey, std::nullopt}});
}

void LocalizedText::SetText(const std::string& textKey, std::vector<engine::FormatArg> args) {
    SetMultiText("", std::vector<TextKeyArgsPair>{{textKey, std::move(args)}});
}

void LocalizedText::SetExactText(const std::string& text) {
    _enabled = false;
    _exactText = text;
    Show();
}

void LocalizedText::SetMultiText(const std::string& delimiter, const std::vector<std::string>& textKeys) {
    SetMultiText(delimiter, Pairs(textKeys));
}

void LocalizedText::SetMultiText(const std::string& delimiter, std::vector<TextKeyArgsPair> textData) {
    _enabled = true;
    // Show tests the base first, so one left from an earlier formatted call would hide the
    // delimiter form.
    _formattedBase.clear();
    _delimiter = delimiter;
    _textKeyArgsPairList = std::move(textData);
    Show();
}

void LocalizedText::SetFormattedMultiText(const std::string& formattedBase, const std::vector<std::string>& textKeys) {
    SetFormattedMultiText(formattedBase, Pairs(textKeys));
}

void LocalizedText::SetFormattedMultiText(const std::string& formattedBase, std::vector<TextKeyArgsPair> textData) {
    _enabled = true;
    // An empty base makes Show take the joining branch, where the cleared delimiter makes the
    // texts simply follow one another.
    _delimiter.clear();
    _formattedBase = formattedBase;
    _textKeyArgsPairList = std::move(textData);
    Show();
}

void LocalizedText::ReloadText() {
    // A reload can come before Start. Showing the editor's key here sets _textApplied, so Start
    // does not show it a second time.
    if (!_textApplied) {
        SetText(_textKey);
        return;
    }
    Show();
}

std::string LocalizedText::TableText(const std::string& key) const {
    auto* helper = _localeHelper.Get();
    // Without a helper the key itself stands in for the text.
    return helper ? helper->GetText(key) : key;
}

std::string LocalizedText::PairText(const TextKeyArgsPair& pair) const {
    if (pair.text.empty()) return {};
    const std::string text = TableText(pair.text);
    // Absent arguments and an empty argument list differ: without arguments a text holding "{0}"
    // is returned as it is, while an empty list still sends it through the formatter.
    if (!pair.args) return text;
    try {
        return engine::FormatList(engine::Culture::Device(), text, *pair.args);
    } catch (const engine::FormatError& error) {
        engine::Log::Warning("LocalizedText: the text of \"" + pair.text + "\" is not a format for its arguments (" +
                             error.what() + "); the key is shown");
        return pair.text;
    }
}

void LocalizedText::Show() {
    std::string shown;
    if (!_enabled) {
        shown = _exactText;
    } else if (_formattedBase.empty()) {
        for (size_t i = 0; i < _textKeyArgsPairList.size(); ++i) {
            // The delimiter goes in even beside an empty pair: texts A, empty and C with delimiter
            // "-" give "A--C".
            if (i > 0) shown += _delimiter;
            shown += PairText(_textKeyArgsPairList[i]);
        }
    } else {
        std::vector<engine::FormatArg> texts;
        // Each pair is resolved with its own arguments first, so the base receives finished
        // strings, numbered in pair order.
        for (const auto& pair : _textKeyArgsPairList) texts.emplace_back(PairText(pair));
        try {
            shown = engine::FormatList(engine::Culture::Device(), _formattedBase, texts);
        } catch (const engine::FormatError& error) {
            engine::Log::Warning("LocalizedText: \"" + _formattedBase + "\" is not a format for its " +
                                 std::to_string(texts.size()) + " texts (" + error.what() + ")");
            shown = _formattedBase;
        }
    }
    SetTextInView(shown);
    _textApplied = true;
}

void LocalizedText::SetTextInView(const std::string& text) {
    // A set operation may run before Awake, so the lookup is ensured here as well.
    InitializeIfNeed();
    if (auto* label = _text.Get()) label->SetText(text);
    else if (auto* rich = _richText.Get()) rich->SetText(text);
    else if (auto* richUi = _richTextUi.Get()) richUi->SetText(text);
}

void LocalizedText::SetColor(engine::Color color) {
    InitializeIfNeed();
    if (auto* label = _text.Get()) label->SetColor(color);
    else if (auto* rich = _richText.Get()) rich->SetColor(color);
    else if (auto* richUi = _richTextUi.Get()) richUi->SetColor(color);
}

} // namespace Library::Locale
