/*
 * Computes item positions and content size for a linear and a grid layout. Refresh reads the item
 * sizes from the list once and stores running sums; the other methods combine these with the
 * list's current padding and spacing, so Refresh must come first. Gaps between lines stay out of
 * the sums and are added as spacing times index. Vertical positions grow downwards and are
 * therefore negative.
 */
#include "ui/lists/PositionSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"
#include "ui/lists/RecycleListView.h"

namespace Library::Lists {

namespace {

using Orientation = RecycleListView::Orientation;

// A value outside the enum, which a cast can produce, throws instead of passing as horizontal.
bool IsVertical(const RecycleListView& list) {
    switch (list.LayoutOrientation()) {
    case Orientation::Vertical: return true;
    case Orientation::Horizontal: return false;
    }
    throw std::out_of_range("RecycleListView: orientation " +
                            std::to_string(static_cast<int>(list.LayoutOrientation())) +
                            " is neither Horizontal nor Vertical");
}

// The content's length along the scrolled axis; an empty list's spacing term never makes it negative.
float Length(float sizes, float gaps, float scrollPadding) { return std::max(0.0f, sizes + gaps + 2 * scrollPadding); }

} // namespace

void LinearPositionSource::Refresh() {
    const bool vertical = IsVertical(ListView);
    _count = ListView.Adapter() ? ListView.Adapter()->GetItemsCount() : 0;
    _sizes.resize(static_cast<size_t>(_count));
    // The extra entry makes back() the total length and keeps it valid for an empty list. Heights
    // 10, 20 and 30 give 0, 10, 30, 60.
    _before.assign(static_cast<size_t>(_count) + 1, 0);
    for (int i = 0; i < _count; ++i) {
        _sizes[i] = ListView.GetItemSize(i);
        _before[i + 1] = _before[i] + (vertical ? _sizes[i].y : _sizes[i].x);
    }
}

engine::Vector2 LinearPositionSource::GetItemPosition(int i, const engine::RectTransform&) const {
    const float s = ListView.ScrollPadding();
    const engine::Vector2 p = ListView.ItemsPadding();
    const engine::Vector2 size = _sizes.at(static_cast<size_t>(i));
    // The result is the item's centre. With scroll padding 5, a gap of 2 and heights 10 and 20,
    // item 1 gets -10 - 5 - 2 - 10 = -27, so it covers 17 to 37 below the top.
    if (IsVertical(ListView)) return {0, -(size.y / 2) - s - p.y * static_cast<float>(i) - _before[i]};
    return {size.x / 2 + s + p.x * static_cast<float>(i) + _before[i], 0};
}

engine::Vector2 LinearPositionSource::GetParentSize(const engine::RectTransform& content) const {
    const float s = ListView.ScrollPadding();
    const engine::Vector2 p = ListView.ItemsPadding();
    // This is -1 for an empty list; Length cuts the negative result off at 0.
    const float gaps = static_cast<float>(_count - 1);
    const engine::Vector2 current = content.SizeDelta();
    if (IsVertical(ListView)) return {current.x, Length(_before.back(), p.y * gaps, s)};
    return {Length(_before.back(), p.x * gaps, s), current.y};
}

std::pair<int, int> LinearPositionSource::CandidateRange(float from, float to) const {
    const float s = ListView.ScrollPadding();
    const bool vertical = IsVertical(ListView);
    const float p = vertical ? ListView.ItemsPadding().y : ListView.ItemsPadding().x;
    // With a gap of -12 and items 10 long the starts run backwards, 0, -2, -4, and a binary search
    // over them would miss items.
    if (p < 0) return {0, _count};
    return LinesReaching(
        _count, from, to, [&](int i) { return s + p * static_cast<float>(i) + _before[i]; },
        [&](int i) { return _before[i + 1] - _before[i]; });
}

void GridPositionSource::Refresh() {
    const bool vertical = IsVertical(ListView);
    const engine::Vector2 p = ListView.ItemsPadding();
    // At least 1, because the line size is a divisor below and in the other methods.
    _lineSize = std::max(1, ListView.LineSize());
    _count = ListView.Adapter() ? ListView.Adapter()->GetItemsCount() : 0;
    // Rounds up, so 7 items at 3 per line take 3 lines.
    const int lines = (_count + _lineSize - 1) / _lineSize;
    const float gaps = static_cast<float>(_lineSize - 1);
    _sizes.resize(static_cast<size_t>(_count));
    _inLine.assign(static_cast<size_t>(_count), 0);
    _lineSizes.assign(static_cast<size_t>(lines), {});
    _linesBefore.assign(static_cast<size_t>(lines) + 1, 0);
    for (int i = 0; i < _count; ++i) {
        const int line = i / _lineSize;
        _sizes[i] = ListView.GetItemSize(i);
        auto& lineSize = _lineSizes[line];
        // The first item of a line keeps the offset 0 from the assign above; the others build on
        // their neighbour.
        if (i % _lineSize != 0) {
            const engine::Vector2 previous = _sizes[i - 1];
            _inLine[i] = _inLine[i - 1] + (vertical ? previous.x + p.x : previous.y + p.y);
        }
        // Across the scrolled axis the sizes add up; along it the largest item decides the line's
        // extent.
        if (vertical) {
            lineSize.x += _sizes[i].x;
            lineSize.y = std::max(lineSize.y, _sizes[i].y);
        } else {
            lineSize.x = std::max(lineSize.x, _sizes[i].x);
            lineSize.y += _sizes[i].y;
        }
    }
    // A second pass, because a line's extent is final only after its last item has been seen.
    for (int line = 0; line < lines; ++line) {
        auto& lineSize = _lineSizes[line];
        (vertical ? lineSize.x : lineSize.y) += (vertical ? p.x : p.y) * gaps;
        _linesBefore[line + 1] = _linesBefore[line] + (vertical ? lineSize.y : lineSize.x);
    }
}

engine::Vector2 GridPositionSource::GetItemPosition(int i, const engine::RectTransform&) const {
    const float s = ListView.ScrollPadding();
    const engine::Vector2 p = ListView.ItemsPadding();
    const engine::Vector2 size = _sizes.at(static_cast<size_t>(i));
    const int line = i / _lineSize;
    const engine::Vector2 lineSize = _lineSizes[line];
    // A column's first item is the topmost, hence the negated offset. Alignment is applied to rows
    // only, further down.
    if (!IsVertical(ListView))
        return {s + _linesBefore[line] + lineSize.x / 2 + p.x * static_cast<float>(line),
                -_inLine[i] - size.y / 2 + lineSize.y / 2};
    // Measured from the row's middle: three items 10 wide with gaps of 2 make a row of 34, and
    // their centres fall at -12, 0 and 12.
    float x = _inLine[i] + size.x / 2 - lineSize.x / 2;
    const bool shortLastLine = line == static_cast<int>(_lineSizes.size()) - 1 && _count % _lineSize != 0;
    if (shortLastLine && ListView.LayoutAlignment() == RecycleListView::Alignment::Left) x -= lineSize.x / 2;
    if (shortLastLine && ListView.LayoutAlignment() == RecycleListView::Alignment::Right) x += lineSize.x / 2;
    return {x, -s - _linesBefore[line] - lineSize.y / 2 - p.y * static_cast<float>(line)};
}

std::pair<int, int> GridPositionSource::CandidateRange(float from, float to) const {
    const float s = ListView.ScrollPadding();
    const bool vertical = IsVertical(ListView);
    const float p = vertical ? ListView.ItemsPadding().y : ListView.ItemsPadding().x;
    const int lines = static_cast<int>(_lineSizes.size());
    if (p < 0) return {0, _count};
    const auto [first, last] = LinesReaching(
        lines, from, to, [&](int line) { return s + p * static_cast<float>(line) + _linesBefore[line]; },
        [&](int line) { return _linesBefore[line + 1] - _linesBefore[line]; });
    // Turns lines into item positions: lines [1, 3) at 3 per line with 7 items give [3, 7), the
    // end being cut from 9.
    return {first * _lineSize, std::min(_count, last * _lineSize)};
}

engine::Vector2 GridPositionSource::GetParentSize(const engine::RectTransform& content) const {
    const float s = ListView.ScrollPadding();
    const engine::Vector2 p = ListView.ItemsPadding();
    // The cast comes before the subtraction, since an unsigned 0 - 1 would wrap to a huge count.
    const float gaps = static_cast<float>(static_cast<int>(_lineSizes.size()) - 1);
    const engine::Vector2 current = content.SizeDelta();
    if (IsVertical(ListView)) return {current.x, Length(_linesBefore.back(), p.y * gaps, s)};
    return {Length(_linesBefore.back(), p.x * gaps, s), current.y};
}

} // namespace Library::Lists
