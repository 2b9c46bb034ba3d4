/*
 * Builds a timeline of tweens and callbacks, kept in the sequence's core as items sorted by
 * position. Each public step first checks that the sequence may still change, then either
 * lengthens it or hands a time to Place or PlaceCallback. Two numbers in the core steer this:
 * duration, where the next appended step goes, and lastTweenPosition, where a joined tween goes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

Sequence Sequence::Create(const void* target) {
    auto core = detail::NewTweenCore(detail::TweenKind::Sequence);
    core->target = target;
    return Sequence(std::move(core));
}

// Refusing a sequence that has a parent also rules out cycles: once A sits in B, A accepts nothing
// more, so B cannot end up inside A.
void Sequence::CheckOpen() const {
    if (!_core) throw InvalidOperationException("The sequence handle is empty.");
    if (_core->locked || _core->parent || !_core->active)
        throw InvalidOperationException(
            "A sequence cannot change once it has started, ended or been placed in another.");
}

Sequence& Sequence::Append(const TweenBase& tween) {
    CheckOpen();
    Place(_core->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    CheckOpen();
    Place(_core->lastTweenPosition, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenBase& tween) {
    CheckOpen();
    Place(std::max(0.0f, time), tween);
    return *this;
}

// Moves only the end of the timeline: a Join after it still lands beside the last tween, ahead of
// the gap.
Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    _core->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    CheckOpen();
    PlaceCallback(_core->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    CheckOpen();
    PlaceCallback(std::max(0.0f, time), std::move(callback));
    return *this;
}

void Sequence::Place(double time, const TweenBase& tween) {
    // The checks come before the first write, so a refused tween and the sequence both stay as
    // they were.
    const std::shared_ptr<detail::TweenCore>& child = tween.Core();
    if (!child) throw ArgumentException("An empty tween cannot be placed in a sequence.");
    if (child == _core) throw ArgumentException("A sequence cannot be placed in itself.");
    if (!child->active) throw ArgumentException("A tween that has ended cannot be placed in a sequence.");
    if (child->parent) throw ArgumentException("The tween is already placed in a sequence.");
    if (child->started) throw ArgumentException("A tween that has started cannot be placed in a sequence.");
    // A plain pointer upward, while the item owns the child: no reference cycle.
    child->parent = _core.get();
    child->locked = true;
    // Equal times keep the order of placing: the later placed writes last.
    detail::SequenceItem item;
    item.position = time;
    item.tween = child;
    auto at = std::upper_bound(_core->items.begin(), _core->items.end(), time,
                               [](double t, const detail::SequenceItem& i) { return t < i.position; });
    _core->items.insert(at, std::move(item));
    _core->lastTweenPosition = time;
    // Tweens of 2 and 1 seconds appended in turn sit at 0 and 2 and leave duration at 3; joining
    // one of 4 seconds puts it at 2 and stretches duration to 6.
    _core->duration = std::max(_core->duration, time + child->FullDuration());
}

// Leaves lastTweenPosition alone, so a Join after a callback still pairs with the last tween.
void Sequence::PlaceCallback(double time, std::function<void()> callback) {
    detail::SequenceItem item;
    item.position = time;
    item.callback = std::move(callback);
    auto at = std::upper_bound(_core->items.begin(), _core->items.end(), time,
                               [](double t, const detail::SequenceItem& i) { return t < i.position; });
    _core->items.insert(at, std::move(item));
    _core->duration = std::max(_core->duration, time);
}

}  // namespace engine
