#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/text/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Library::Text {

// One text to show and, when given, the arguments it is a composite format for.
struct TextKeyArgsPair {
    std::string text;
    std::optional<std::vector<engine::FormatArg>> args;
};

// Writes a text, or a composite format with its arguments, into whichever label its object
// carries: the plain UI text, else a rich-text label of any kind, else the UI rich-text label
// (looked up once, at creation or at the first write). Without a label writes do nothing.
// It translates nothing: a "key" is the text or format itself. Numbers are formatted in the
// device's culture. A format that does not fit its arguments throws engine::FormatError.
class TextAdapter : public engine::Component {
public:
    // 0 none, 1 plain UI text, 2 rich-text label, 3 UI rich-text label.
    enum LabelType { NONE = 0, TEXT = 1, RICH_TEXT = 2, RICH_TEXT_UI = 3 };

    void SetExactText(const std::string& text);
    void SetText(const std::string& textKey);
    void SetText(const std::string& textKey, std::vector<engine::FormatArg> args);

    // The label's current text; empty without a label.
    std::string GetText();
    LabelType Type();

    // The text of one pair: the format applied when the text is not empty and arguments are
    // given; the empty text for an empty text; otherwise the text itself.
    static std::string PairText(const TextKeyArgsPair& pair);

protected:
    void Awake() override { InitializeIfNeed(); }

private:
    void InitializeIfNeed();
    void Show();

    LabelType _type = NONE;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RichText> _richText;
    engine::Ref<engine::RichTextUI> _richTextUi;
    bool _initialized = false;
    std::vector<TextKeyArgsPair> _textKeyArgsPairList;
    std::string _delimiter;
};

} // namespace Library::Text
