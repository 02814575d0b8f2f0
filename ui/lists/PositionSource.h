#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {
class RectTransform;
}

namespace Library::Lists {

class RecycleListView;

// Where a recycled list places its items inside its content rectangle, and how large the content
// must be. Positions are anchored positions from the content's top edge (vertical) or left edge
// (horizontal), centred across the other axis. Layout is kept as prefix sums of the item sizes,
// taken again by Refresh whenever the items, their sizes or the spacing change, so that placing an
// item costs the same for the first and the thousandth.
class PositionSource {
public:
    explicit PositionSource(RecycleListView& listView) : ListView(listView) {}
    virtual ~PositionSource() = default;

    // Takes in the list's current items, sizes and spacing.
    virtual void Refresh() = 0;
    // Positions counted by the last Refresh.
    int Count() const { return _count; }
    virtual engine::Vector2 GetItemPosition(int position, const engine::RectTransform& content) const = 0;
    virtual engine::Vector2 GetParentSize(const engine::RectTransform& content) const = 0;
    // The positions [first, last) that may reach into the span (from, to) along the scrolled axis,
    // measured from the content's leading edge (its top, or its left): found by binary search over
    // the lines, with one line more on either side, so the visibility test decides at the edges.
    // Every position when negative spacing could make the lines overlap out of order.
    virtual std::pair<int, int> CandidateRange(float from, float to) const = 0;

protected:
    // The lines [0, lines) whose extent [start, start + extent) may reach into (from, to); `start`
    // and `extent` give a line's place along the axis; one line of margin on either side.
    template <class Start, class Extent>
    static std::pair<int, int> LinesReaching(int lines, float from, float to, Start start, Extent extent);

    RecycleListView& ListView;
    int _count = 0;
};

// One item after the other along the list's orientation.
class LinearPositionSource : public PositionSource {
public:
    using PositionSource::PositionSource;
    void Refresh() override;
    engine::Vector2 GetItemPosition(int position, const engine::RectTransform& content) const override;
    // Never negative: an empty list's content is at least 0 long.
    engine::Vector2 GetParentSize(const engine::RectTransform& content) const override;
    std::pair<int, int> CandidateRange(float from, float to) const override;

private:
    std::vector<engine::Vector2> _sizes;
    std::vector<float> _before; // sum of the sizes along the axis before each item; one more at the end
};

// Lines of LineSize items: rows of a vertical list, columns of a horizontal one, each centred.
class GridPositionSource : public PositionSource {
public:
    using PositionSource::PositionSource;
    void Refresh() override;
    engine::Vector2 GetItemPosition(int position, const engine::RectTransform& content) const override;
    engine::Vector2 GetParentSize(const engine::RectTransform& content) const override;
    std::pair<int, int> CandidateRange(float from, float to) const override;
    // A line's width and height; its spacing counts LineSize - 1 gaps, also on a short last line.
    engine::Vector2 GetLineSize(int line) const { return _lineSizes.at(static_cast<size_t>(line)); }

private:
    int _lineSize = 1;
    std::vector<engine::Vector2> _sizes;
    std::vector<float> _inLine; // per item: sizes and gaps before it on its line
    std::vector<engine::Vector2> _lineSizes;
    std::vector<float> _linesBefore; // per line: the lines' extents before it; one more at the end
};

template <class Start, class Extent>
std::pair<int, int> PositionSource::LinesReaching(int lines, float from, float to, Start start, Extent extent) {
    // Starts and ends grow line by line, so the lines that end by `from`, and those that start
    // before `to`, are prefixes: the first index past such a prefix, from `begin`.
    auto pastPrefix = [lines](int begin, auto inPrefix) {
        for (int count = lines - begin; count > 0;) {
            const int half = count / 2;
            if (inPrefix(begin + half)) {
                begin += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return begin;
    };
    const int first = pastPrefix(0, [&](int line) { return start(line) + extent(line) <= from; });
    const int last = pastPrefix(first, [&](int line) { return start(line) < to; });
    return {std::max(0, first - 1), std::min(lines, last + 1)};
}

} // namespace Library::Lists
