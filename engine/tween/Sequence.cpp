/*
 * Plays tweens and callbacks from one sorted list of parts by moving a play head over it. The
 * building methods fill the list and grow the duration, and are refused once the sequence has
 * started or has a parent. From then on Tween::SetTime calls Render, which turns loop and position
 * into a head position, and MoveHead sets the time of the parts between the old head and the new
 * one. _head and _loop remember where the last frame stopped, so each frame handles only what it
 * crossed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

SequencePtr MakeSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Get().Add(sequence);
    return sequence;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    Place(ExactDuration(), tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(_lastPlaced, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(time >= 0) || std::isinf(time)) throw std::invalid_argument("A sequence's insert time must be 0 or more");
    Place(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireUnstarted("A sequence's parts");
    if (!(seconds >= 0) || std::isinf(seconds)) throw std::invalid_argument("An interval must be 0 or more seconds");
    // _lastPlaced stays as it is, so a Join after an interval still starts with the last tween,
    // not after the gap.
    SetDuration(ExactDuration() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    RequireUnstarted("A sequence's parts");
    if (!(seconds >= 0) || std::isinf(seconds)) throw std::invalid_argument("An interval must be 0 or more seconds");
    // All parts move by the same amount, so the list stays sorted. With a part at 0..2, prepending
    // 1 gives 1..3, a duration of 3, and a following Join starts at 1.
    for (auto& part : _parts) {
        part.start += seconds;
        part.end += seconds;
    }
    _lastPlaced += seconds;
    SetDuration(ExactDuration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    PlaceCallback(ExactDuration(), std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> action) {
    if (!(time >= 0) || std::isinf(time)) throw std::invalid_argument("A sequence's callback time must be 0 or more");
    PlaceCallback(time, std::move(action));
    return *this;
}

Tween& Sequence::SetRelative(bool) {
    throw std::logic_error("A sequence cannot be relative; set it on the tweens inside");
}

// All checks come before the first change, so a refused tween leaves the sequence as it was.
void Sequence::Place(double start, const TweenPtr& tween) {
    RequireUnstarted("A sequence's parts");
    if (!tween) throw std::invalid_argument("A sequence cannot take an empty tween");
    if (!tween->IsActive() || tween->_started || tween->_parent)
        throw std::logic_error("A tween joins a sequence before it plays, only once, and not after it was killed");
    for (const Tween* t = this; t; t = t->_parent)
        if (t == tween.get()) throw std::logic_error("A sequence cannot contain itself");
    // Includes the tween's delay and loops: delay 0.5 and two loops of 1 second placed at 3 fill 3
    // to 5.5.
    const double length = tween->FullDuration();
    if (std::isinf(length)) throw std::invalid_argument("A tween inside a sequence cannot loop endlessly");
    // Having a parent also locks the tween's delay and loops through RequireUnstarted, so the end
    // stored below stays right.
    tween->_parent = this;
    AddPart({start, start + length, tween, nullptr});
    _lastPlaced = start;
}

void Sequence::PlaceCallback(double start, std::function<void()> action) {
    RequireUnstarted("A sequence's parts");
    if (!action) throw std::invalid_argument("A sequence callback needs an action");
    AddPart({start, start, nullptr, std::move(action)});
}

void Sequence::AddPart(Part part) {
    // Kept in order of start; parts at the same time keep the order they were added in.
    auto at = std::upper_bound(_parts.begin(), _parts.end(), part.start,
                               [](double start, const Part& p) { return start < p.start; });
    // Must come before the insert, which moves from `part`.
    SetDuration(std::max(ExactDuration(), part.end));
    _parts.insert(at, std::move(part));
}

void Sequence::Render(int64_t loop, double position, bool backward, bool callbacks) {
    const double length = ExactDuration();
    // The ease is applied to the head, not to the time in the loop, so a backward pass retraces
    // the forward curve. With length 4 and InQuad, position 1 backward is head 3, eased to 4 *
    // 0.5625 = 2.25.
    double head = backward ? length - position : position;
    if (length > 0 && GetEase() != Ease::Linear) {
        const float eased = Evaluate(GetEase(), static_cast<float>(head / length));
        // Back and Elastic may leave 0..1; the head must stay on the timeline.
        head = length * std::clamp(static_cast<double>(eased), 0.0, 1.0);
    }
    if (loop > _loop) {
        // Finish the loop left behind, then go back to the start (restart) or turn round (yo-yo).
        // A frame that jumps over whole loops plays only the one it lands in.
        const double end = LoopEnd(_loop);
        MoveHead(_head, end, callbacks);
        if (Killed()) return;
        if (GetLoopType() == LoopType::Restart) {
            RewindParts();
            _head = BEFORE_START;
        } else {
            const double start = LoopStart(loop);
            // Differs only if an odd number of loops was skipped: from loop 0 to loop 2 the head
            // is at the end but must begin at 0.
            if (start != end) MoveHead(end, start, callbacks);
            _head = start;
        }
        _loop = loop;
    } else if (loop < _loop) {
        // A parent runs this sequence back into an earlier loop: to where the loop left began,
        // then to the end of the one before.
        const double start = LoopStart(_loop);
        MoveHead(_head, start, callbacks);
        if (Killed()) return;
        if (GetLoopType() == LoopType::Restart) {
            // A silent run to the end gives the parts the values they have when a loop finishes;
            // the last MoveHead then goes back from there.
            MoveHead(BEFORE_START, length, false);
            _head = length;
        } else {
            const double end = LoopEnd(loop);
            if (end != start) MoveHead(start, end, callbacks);
            _head = end;
        }
        _loop = loop;
    }
    if (Killed()) return;
    MoveHead(_head, head, callbacks);
    _head = head;
}

double Sequence::LoopStart(int64_t loop) const {
    return GetLoopType() == LoopType::Yoyo && loop % 2 == 1 ? ExactDuration() : 0;
}

double Sequence::LoopEnd(int64_t loop) const { return ExactDuration() - LoopStart(loop); }

void Sequence::MoveHead(double from, double to, bool callbacks) {
    if (to >= from) {
        // A callback may kill the sequence, hence the test on each step. The parts themselves
        // outlive the loop, as Release waits for the BusyScope in SetTime.
        for (size_t i = 0; i < _parts.size() && !Killed(); ++i) {
            Part& part = _parts[i];
            if (part.tween) {
                if (part.start <= to && part.end > from)
                    part.tween->SetTime(std::clamp(to - part.start, 0.0, part.end - part.start), callbacks);
            } else if (callbacks && from < part.start && part.start <= to) {
                Fire(part.action);
            }
        }
    } else {
        // Last part first, so that of several tweens on one property the earliest has the final
        // word.
        for (size_t i = _parts.size(); i-- > 0 && !Killed();) {
            Part& part = _parts[i];
            if (part.tween) {
                // A part that has not started is left alone, since setting its time would make it
                // take its start values now.
                if (part.start < from && part.end >= to && part.tween->_started)
                    part.tween->SetTime(std::clamp(to - part.start, 0.0, part.end - part.start), callbacks);
            } else if (callbacks && to <= part.start && part.start < from) {
                Fire(part.action);
            }
        }
    }
}

void Sequence::RewindParts() {
    // Undone from the last: after 0 to 5 and then 5 to 10 on one property, this order leaves 0,
    // the other would leave 5.
    for (size_t i = _parts.size(); i-- > 0;) {
        Part& part = _parts[i];
        if (!part.tween || !part.tween->_started) continue;
        // Must precede Rewound: a nested sequence needs its old head to run its parts back, and
        // Rewound resets that head.
        part.tween->SetTime(0, false);
        part.tween->Rewound();
    }
}

void Sequence::Rewound() {
    Tween::Rewound();
    _head = BEFORE_START;
    _loop = 0;
    for (auto& part : _parts)
        if (part.tween) part.tween->Rewound();
}

bool Sequence::Concerns(const void* object) const {
    if (Tween::Concerns(object)) return true;
    for (const auto& part : _parts)
        if (part.tween && part.tween->Concerns(object)) return true;
    return false;
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    // One lost target anywhere, even in a part not reached yet, makes Advance drop the whole
    // sequence.
    for (const auto& part : _parts)
        if (part.tween && !part.tween->TargetsAlive()) return false;
    return true;
}

void Sequence::Release() {
    Tween::Release();
    auto parts = std::move(_parts);
    _parts.clear();
    for (auto& part : parts) {
        if (!part.tween) continue;
        // Set directly rather than through Kill, which throws for a tween with a parent; the
        // part's OnKill does not run.
        part.tween->_killed = true; // a caller's handle on a part sees it gone with the sequence
        part.tween->Release();
    }
}

} // namespace engine
