#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens and callbacks laid out on one timeline. Its duration is the end of the
// last part; its ease (linear unless set) shapes the time of the whole timeline; its loops replay
// the timeline (Restart puts every part back to its start values first, Yoyo plays it backwards).
// The parts start when the timeline reaches them, so each takes its start values then: tweens
// appended one after another on one property follow on from each other.
//
// A part is added before the sequence first plays and before the part itself plays; it belongs to
// the sequence from then on (the manager no longer plays it alone) and may not loop endlessly.
// Callbacks on the timeline run when the play head passes them, backwards too on a yo-yo loop.
class Sequence final : public Tween {
public:
    Sequence();

    // At the end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the tween added last by Append, Join or Insert (0 when none).
    Sequence& Join(const TweenPtr& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    // Moves every part later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float time, std::function<void()> action);

    // A sequence has no values of its own to take relatively: always an error.
    Tween& SetRelative(bool relative = true) override;
    bool Concerns(const void* object) const override;

protected:
    void Render(int64_t loop, double position, bool backward, bool callbacks) override;
    bool TargetsAlive() const override;
    void Release() override;
    void Rewound() override;

private:
    struct Part {
        double start;
        double end;
        TweenPtr tween;               // or
        std::function<void()> action; // a callback at `start`
    };

    void Place(double start, const TweenPtr& tween);
    void PlaceCallback(double start, std::function<void()> action);
    void AddPart(Part part);
    // Moves the play head from `from` to `to` on the timeline, in either direction.
    void MoveHead(double from, double to, bool callbacks);
    void RewindParts();
    // Where the play head is at the start and at the end of a loop: yo-yo loops alternate.
    double LoopStart(int64_t loop) const;
    double LoopEnd(int64_t loop) const;

    // Before the first part, so that a callback at 0 runs on the first pass.
    static constexpr double BEFORE_START = -1;

    std::vector<Part> _parts;
    double _lastPlaced = 0;
    double _head = BEFORE_START;
    int64_t _loop = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

// A new, empty sequence, played by the running engine's tween manager.
SequencePtr MakeSequence();

} // namespace engine
