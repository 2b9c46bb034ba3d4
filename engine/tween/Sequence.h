#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline and played as one tween. Steps are placed while the
// sequence is built (before it first advances); it then runs by the tween system like any tween, its
// own ease mapping its time (linear unless set). Tweens placed in it leave the tween system: only the
// sequence controls them. A callback placed at a time runs when the timeline reaches that time;
// tweens read their start values when the timeline reaches them.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    // A new empty sequence, tagged with `target` when given. Throws InvalidOperationException when no
    // tween system exists.
    static Sequence Create(const void* target = nullptr);

    // These throw InvalidOperationException once the sequence has started or been placed in another,
    // and ArgumentException for a tween that is empty, ended, started, already placed, or this sequence.
    // Places `tween` at the end of the timeline.
    Sequence& Append(const TweenBase& tween);
    // Places `tween` at the time of the last tween placed, to run alongside it.
    Sequence& Join(const TweenBase& tween);
    // Places `tween` at `time` seconds.
    Sequence& Insert(float time, const TweenBase& tween);
    // Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // The sequence seen as a tween (to keep in a Tween handle).
    operator Tween() const { return Tween(_core); }

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    void CheckOpen() const;
    void Place(double time, const TweenBase& tween);
    void PlaceCallback(double time, std::function<void()> callback);
};

}  // namespace engine
