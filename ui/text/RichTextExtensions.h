#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/RichText.h"

namespace Library::Text {

// Animations of rich-text labels, as routines the caller runs on a scene component
// (component.StartRoutine(RichTextExtensions::DOCustomCounter(...))). A routine whose label is
// destroyed ends at its next step without calling anything.
class RichTextExtensions {
public:
    using ValueHandler = std::function<std::string(double value)>;
    using StringFormat = std::function<std::string(const std::string& text)>;
    using Callback = std::function<void()>;

    // Counts from `from` to `to` over `duration` seconds of game time, one text per frame:
    // valueHandler(value), or without one the value rounded half to even as a whole number.
    // The last text shows `to`; then completeCallback runs.
    static engine::Routine DOCustomCounter(engine::RichTextUI& label, double from, double to, float duration,
                                           ValueHandler valueHandler = nullptr, Callback completeCallback = nullptr);
    static engine::Routine DOCustomCounter(engine::RichTextWorld& label, double from, double to, float duration,
                                           ValueHandler valueHandler = nullptr, Callback completeCallback = nullptr);

    // Shows countDownFrom + updateRate, then every updateRate seconds a step less, formatted with
    // the time-span format (then through stringFormatFunc), calling updateCallback after each
    // text, while the time left is 0 or more; then completeCallback runs.
    static engine::Routine DOSimpleCountdownTimer(engine::RichText& label, engine::TimeSpan countDownFrom,
                                                  float updateRate, std::string timeFormat,
                                                  StringFormat stringFormatFunc = nullptr,
                                                  Callback completeCallback = nullptr,
                                                  Callback updateCallback = nullptr);

    // Empties the label, then types the text one character (code point) at a time, the first at
    // once, waiting betweenCharacterDelay seconds after each; onTypingStopped runs after the wait
    // that follows the last one (at once for an empty text).
    static engine::Routine DoPrintAnimation(engine::RichText& label, std::string text, float betweenCharacterDelay,
                                            Callback onTypingStopped = nullptr);
};

} // namespace Library::Text
