#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/locale/LocaleHelper.h"
#include "ui/text/TextAdapter.h"

namespace Library::Locale {

// A label showing texts of the library's table (LocaleHelper) by key. Its object's label is
// looked up once: the plain UI text, else a rich-text label of any kind, else the UI rich-text
// label. When its scene starts it shows the editor's key, unless a set operation ran earlier.
// Every set operation shows the text at once; the content (keys, arguments, delimiter, format
// or exact text) is kept, so ReloadText shows it again from the current table: LocaleHelper does
// so for every label when the locale changes.
//
// The text of one pair: empty for an empty key; the table's text of the key (the key itself
// when missing); with arguments, that text used as a composite format; one that does not fit
// its arguments shows the key, with a warning. Several pairs are joined with the delimiter, or,
// when a formatted base is set, become its arguments.
class LocalizedText : public engine::Component, public engine::Injectable<LocalizedText> {
public:
    using TextKeyArgsPair = Text::TextKeyArgsPair;

    std::string _textKey; // editor value

    void Construct(LocaleHelper& localeHelper);

    void SetText(const std::string& textKey);
    void SetText(const std::string& textKey, std::vector<engine::FormatArg> args);
    // Shows the text unchanged (localization off until the next keyed set operation).
    void SetExactText(const std::string& text);
    void SetMultiText(const std::string& delimiter, const std::vector<std::string>& textKeys);
    void SetMultiText(const std::string& delimiter, std::vector<TextKeyArgsPair> textData);
    void SetFormattedMultiText(const std::string& formattedBase, const std::vector<std::string>& textKeys);
    void SetFormattedMultiText(const std::string& formattedBase, std::vector<TextKeyArgsPair> textData);
    // Shows the kept content from the current table; the editor's key when nothing was shown.
    void ReloadText();
    // The colour of the label found.
    void SetColor(engine::Color color);

protected:
    void Awake() override { InitializeIfNeed(); }
    void Start() override;
    // Writes the final text into the label.
    virtual void SetTextInView(const std::string& text);

private:
    void InitializeIfNeed();
    void Show();
    std::string PairText(const TextKeyArgsPair& pair) const;
    std::string TableText(const std::string& key) const;
    static std::vector<TextKeyArgsPair> Pairs(const std::vector<std::string>& keys);

    engine::Ref<LocaleHelper> _localeHelper;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RichText> _richText;
    engine::Ref<engine::RichTextUI> _richTextUi;
    bool _initialized = false;
    bool _enabled = true;
    std::string _exactText;
    std::vector<TextKeyArgsPair> _textKeyArgsPairList;
    std::string _delimiter;
    std::string _formattedBase;
    bool _textApplied = false;
};

} // namespace Library::Locale
