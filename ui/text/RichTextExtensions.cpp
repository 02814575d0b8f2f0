/*
 * Animates a label with coroutines: a number running between two values, a countdown, and text
 * typed out bit by bit. The public functions pass the label as a reference object and move the
 * handlers and strings into the routine, which holds them by value because it outlives the call.
 * Each routine tests the label again after waiting and ends without its completion callback once
 * the label is gone. Every callback may be left empty.
 */
#include "ui/text/RichTextExtensions.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace Library::Text {
namespace {

engine::Routine CustomCounter(engine::Ref<engine::RichText> label, double from, double to, float duration,
                              RichTextExtensions::ValueHandler valueHandler,
                              RichTextExtensions::Callback completeCallback) {
    double elapsed = 0;
    // The body runs before the test, so even a zero duration writes the final value once.
    do {
        elapsed += engine::Time::Get().DeltaTime();
        // From 0 to 200 over 2 seconds, 0.5 elapsed gives 50; a late frame at 2.1 is clamped to
        // 200. A zero duration skips the division.
        const double value = duration == 0 ? to : from + (to - from) * std::clamp(elapsed / duration, 0.0, 1.0);
        if (!label) co_return;
        // Without a handler the value is rounded half to even before the cast, so 2.5 shows as 2
        // and 3.5 as 4.
        label->SetText(valueHandler ? valueHandler(value)
                                    : engine::ToString(engine::TruncateToInt64(engine::RoundHalfEven(value))));
        // This wait also follows the last value, so completion comes one frame after it is shown.
        co_await engine::NextFrame();
    } while (elapsed < duration);
    if (label && completeCallback) completeCallback();
}

// The code point starting at `at` of UTF-8 text.
size_t CodePointLength(const std::string& text, size_t at) {
    // Starts at one so the caller moves forward on malformed text too; following bytes of the form
    // 10xxxxxx are added, which makes a two-byte letter such as é count 2.
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    return length;
}

engine::Routine SimpleCountdownTimer(engine::Ref<engine::RichText> label, engine::TimeSpan countDownFrom,
                                     float updateRate, std::string timeFormat,
                                     RichTextExtensions::StringFormat stringFormatFunc,
                                     RichTextExtensions::Callback completeCallback,
                                     RichTextExtensions::Callback updateCallback) {
    const engine::TimeSpan step = engine::TimeSpan::FromSeconds(updateRate);
    engine::TimeSpan remaining = countDownFrom + step;
    // Zero still passes, so a countdown that lands on it shows it, and completion comes one more
    // wait later.
    while (remaining.TotalMilliseconds() >= 0) {
        if (!label) co_return;
        const std::string text = remaining.ToString(timeFormat);
        label->SetText(stringFormatFunc ? stringFormatFunc(text) : text);
        if (updateCallback) updateCallback();
        co_await engine::WaitForSeconds(updateRate);
        // Subtracts the nominal step, not measured time, so late wake-ups are not made up.
        // updateRate must be positive, or the remaining time never shrinks.
        remaining = remaining - step;
    }
    if (label && completeCallback) completeCallback();
}

engine::Routine PrintAnimation(engine::Ref<engine::RichText> label, std::string text, float betweenCharacterDelay,
                               RichTextExtensions::Callback onTypingStopped) {
    if (!label) co_return;
    // Clears the old text first; an empty text then leaves the label blank and goes straight to
    // the callback.
    label->SetText("");
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const size_t length = CodePointLength(text, at);
        // Appends whole code points, so the label is not handed half of a multi-byte character.
        shown += text.substr(at, length);
        at += length;
        if (!label) co_return;
        label->SetText(shown);
        // The delay follows the last character too, so onTypingStopped runs one delay after the
        // full text appears.
        co_await engine::WaitForSeconds(betweenCharacterDelay);
    }
    if (label && onTypingStopped) onTypingStopped();
}

} // namespace

engine::Routine RichTextExtensions::DOCustomCounter(engine::RichTextUI& label, double from, double to, float duration,
                                                    ValueHandler valueHandler, Callback completeCallback) {
    // The screen and world overloads share one routine, since both label types are held there as a
    // RichText reference.
    return CustomCounter(&label, from, to, duration, std::move(valueHandler), std::move(completeCallback));
}

engine::Routine RichTextExtensions::DOCustomCounter(engine::RichTextWorld& label, double from, double to,
                                                    float duration, ValueHandler valueHandler,
                                                    Callback completeCallback) {
    return CustomCounter(&label, from, to, duration, std::move(valueHandler), std::move(completeCallback));
}

engine::Routine RichTextExtensions::DOSimpleCountdownTimer(engine::RichText& label, engine::TimeSpan countDownFrom,
                                                           float updateRate, std::string timeFormat,
                                                           StringFormat stringFormatFunc, Callback completeCallback,
                                                           Callback updateCallback) {
    return SimpleCountdownTimer(&label, countDownFrom, updateRate, std::move(timeFormat), std::move(stringFormatFunc),
                                std::move(completeCallback), std::move(updateCallback));
}

engine::Routine RichTextExtensions::DoPrintAnimation(engine::RichText& label, std::string text,
                                                     float betweenCharacterDelay, Callback onTypingStopped) {
    return PrintAnimation(&label, std::move(text), betweenCharacterDelay, std::move(onTypingStopped));
}

} // namespace Library::Text
