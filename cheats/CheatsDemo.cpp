// The demonstration content of the cheat panel: every kind of element.
#include <string>

#include "cheats/Cheats.h"
#include "cheats/CheatsSection.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"

namespace Core::Cheats {

namespace {

// Numbers the buttons from `from` to `to`, both included, and returns the same section so the
// caller can go on chaining; 1 to 5 gives five, and `from` above `to` gives none.
CheatsSection& Buttons(CheatsSection& section, int from, int to) {
    for (int i = from; i <= to; ++i) section.AddButton("Button " + std::to_string(i));
    return section;
}

CheatsSection& Labels(CheatsSection& section, int from, int to, bool bounds) {
    for (int i = from; i <= to; ++i) section.AddLabel("Label " + std::to_string(i), bounds);
    return section;
}

} // namespace

// Needs Cheats::Initialize first, since GetSection throws without a window. Sections that name the
// same tab land in it together, as the four of "Demo Buttons" do.
void Cheats::InitDemo() {
    Buttons(GetSection("Simple Buttons", "Demo Buttons"), 1, 5);
    Buttons(GetSection("Another buttons", "Demo Buttons"), 1, 6);
    // Longer captions follow the five short ones; the last has 39 characters, which
    // Cheats::CalcTextWidth puts at 39 * 30 = 1170.
    Buttons(GetSection("And again", "Demo Buttons"), 1, 5)
        .AddButton("Button 6 not so long")
        .AddButton("Button 7 that is very long")
        .AddButton("Button 8 with a caption of 39 letters..");
    auto& lines = GetSection("Line by line", "Demo Buttons");
    for (int i = 1; i <= 3; ++i) lines.AddButton("Button " + std::to_string(i)).AddLineBreaker();
    lines.AddButton("Button 4");

    Labels(GetSection("Labels", "Demo Labels"), 1, 5, false);
    Labels(GetSection("With bounds", "Demo Labels"), 1, 3, true)
        .AddLabel("Label 4 not so long", true)
        .AddLabel("Label 5 very very long label", true);
    // These labels take a function, not a string: the frame count and the time are read inside it,
    // so each call builds the text from current values.
    GetSection("Dynamic", "Demo Labels")
        .AddDynamicLabel([] { return engine::Format("Frame count {0}", engine::Time::Get().FrameCount()); })
        .AddLineBreaker()
        .AddDynamicLabel(
            [] { return engine::Format("Time passed {0:0.00}", engine::Time::Get().RealtimeSinceStartup()); });

    auto& toggles = GetSection("Toggles", "Demo Toggles");
    for (const char* caption : {"Toggle", "Long toggle", "Very long toggle", "Very very long toggle"})
        toggles.AddToggle(
            caption, {}, [] { return true; }, true);
    GetSection("Button + Label + Toggle", "Demo Misc")
        .AddButton("Some button")
        .AddLabel("some label")
        .AddToggle("some toggle", {}, {}, false);
    GetSection("Sliders", "Demo Sliders")
        .AddSlider("Volume", {}, 1, 100, 50, false)
        .AddSlider("SFX", {}, 1, 100, 25, true);
    GetSection("Input fields", "Demo Buttons with Input")
        .AddButtonInt("Integer", [](int32_t value) { engine::Log::Info(engine::Format("{0}", value)); })
        .AddButtonFloat("Float", [](float value) { engine::Log::Info(engine::Format("{0}", value)); })
        .AddButtonString("String", [](const std::string& value) { engine::Log::Info(value); });
    // In each call the start value and the steps share one number type: int32_t, int64_t or float.
    GetSection("Integer, long, float", "Demo Value Change Shortcut")
        .AddValueChangeShortcut("Integer", int32_t{0}, {}, std::vector<int32_t>{1, 10, 100, 1000})
        .AddValueChangeShortcut("Long", int64_t{100}, {}, std::vector<int64_t>{1, 100, 1000000, 1000000000})
        .AddValueChangeShortcut("Float", 0.0f, {}, std::vector<float>{0.001f, 0.05f, 0.25f, 0.5f, 1.5f});
    std::vector<int32_t> powers;
    // Pushes 1, 10, 100 and so on up to 1,000,000,000, ten values that fit int32_t. The counter is
    // int64_t because the loop multiplies once more after the last push, and 10,000,000,000 would
    // overflow 32 bits.
    for (int64_t step = 1; powers.size() < 10; step *= 10) powers.push_back(static_cast<int32_t>(step));
    GetSection("Many options", "Demo Value Change Shortcut").AddValueChangeShortcut("Integer", int32_t{0}, {}, powers);
}

} // namespace Core::Cheats
