/*
 * Runs a controller's state graph in time and turns the result into events and a pose. Advance
 * spends the frame's time in AdvanceStates, which picks transitions and lets Move carry the
 * playing states forward and fire the events they pass; ApplyPose follows. Parameters sit in
 * _values at the same indexes as in the graph, where conditions and state speeds read them. Event
 * receivers can call back into the animator, so a restart through Play, Rebind or a new graph
 * changes _generation, which makes a running Move return false and its caller stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Bounds the transitions taken in one advance, so that a cycle of instant transitions cannot hang.
constexpr int kMaxTransitionsPerAdvance = 8;

void CheckLayer(int layer) {
    if (layer != 0)
        throw ArgumentOutOfRangeException("Animator layer " + std::to_string(layer) + " does not exist");
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToHash(name);
}

std::int32_t Animator::StringToHash(std::string_view name) {
    return static_cast<std::int32_t>(AnimationNameHash(name));
}

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller) {
    if (controller == _controller) return;
    const AnimatorController* previous = _graph;
    // Its clips may move other parts: the pose binds afresh.
    _pose.Reset();
    _controller = std::move(controller);
    _graph = _controller ? _controller->Graph() : nullptr;
    // The same graph under another controller keeps state and parameters. _generation stays too,
    // so a Move in progress notices the swap by comparing clips. The old graph pointer is only
    // compared, since replacing _controller may have released it.
    if (_graph && _graph == previous) return;
    ++_generation;
    ResetParameters();
    ResetPlayback();
}

// Reads the graph from the controller again, since loading a document sets _controller alone.
void Animator::Install() {
    _pose.Reset();
    _graph = _controller ? _controller->Graph() : nullptr;
    ResetParameters();
    ResetPlayback();
}

void Animator::ResetParameters() {
    _values.clear();
    if (!_graph) return;
    for (const AnimatorControllerParameter& p : _graph->Parameters()) {
        Value value;
        value.f = p.defaultFloat;
        value.i = p.defaultInt;
        value.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        _values.push_back(value);
    }
}

void Animator::ResetPlayback() {
    _current = Playing{_graph ? _graph->DefaultState() : -1, 0, false};
    _next = Playing{};
    _transition = nullptr;
    _transitionTime = 0;
}

void Animator::Rebind() {
    ++_generation;
    Install();
}

void Animator::Awake() {
    Install();
    _needsReset = false;
}

void Animator::OnEnable() {
    // _needsReset starts true, Awake clears it and OnDisable may set it, so the first enable after
    // Awake does not install twice.
    if (_needsReset) {
        Install();
        _needsReset = false;
    }
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Remove(*this);
    if (!_keepStateOnDisable) _needsReset = true;
}

std::span<const AnimatorControllerParameter> Animator::Parameters() const {
    if (!_graph) return {};
    return _graph->Parameters();
}

int Animator::Parameter(std::int32_t hash, const char* action) const {
    const int index = _graph ? _graph->FindParameter(hash) : -1;
    if (index < 0) {
        Log::Warning(std::string(action) + ": animator of '" + Name() + "' has no parameter of hash " +
                     std::to_string(hash));
    }
    return index;
}

void Animator::SetFloat(std::int32_t hash, float value) {
    if (int p = Parameter(hash, "SetFloat"); p >= 0) _values[static_cast<std::size_t>(p)].f = value;
}
float Animator::GetFloat(std::int32_t hash) const {
    const int p = Parameter(hash, "GetFloat");
    return p >= 0 ? _values[static_cast<std::size_t>(p)].f : 0.0f;
}
void Animator::SetInteger(std::int32_t hash, std::int32_t value) {
    if (int p = Parameter(hash, "SetInteger"); p >= 0) _values[static_cast<std::size_t>(p)].i = value;
}
std::int32_t Animator::GetInteger(std::int32_t hash) const {
    const int p = Parameter(hash, "GetInteger");
    return p >= 0 ? _values[static_cast<std::size_t>(p)].i : 0;
}
void Animator::SetBool(std::int32_t hash, bool value) {
    if (int p = Parameter(hash, "SetBool"); p >= 0) _values[static_cast<std::size_t>(p)].b = value;
}
bool Animator::GetBool(std::int32_t hash) const {
    const int p = Parameter(hash, "GetBool");
    return p >= 0 && _values[static_cast<std::size_t>(p)].b;
}
void Animator::SetTrigger(std::int32_t hash) {
    if (int p = Parameter(hash, "SetTrigger"); p >= 0) _values[static_cast<std::size_t>(p)].b = true;
}
void Animator::ResetTrigger(std::int32_t hash) {
    if (int p = Parameter(hash, "ResetTrigger"); p >= 0) _values[static_cast<std::size_t>(p)].b = false;
}

// Asks the controller each time instead of keeping the clip, so an override controller's clips
// take effect at once.
const AnimationClip* Animator::ClipOf(int state) const {
    if (state < 0) return nullptr;
    return _controller->ResolveClip(_graph->States()[static_cast<std::size_t>(state)].clip);
}

// A 4 second clip at speed 2 gives 0.5 lengths per second; a state without a clip counts as 1
// second long. A negative product of speed and parameter becomes 0, so time does not run
// backwards.
double Animator::Rate(const Playing& playing) const {
    const AnimatorState& state = _graph->States()[static_cast<std::size_t>(playing.state)];
    double speed = state.speed;
    if (state.speedParameter >= 0) speed *= _values[static_cast<std::size_t>(state.speedParameter)].f;
    const AnimationClip* clip = ClipOf(playing.state);
    return std::max(0.0, speed) / (clip ? clip->Length() : 1.0);
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    if (!_graph || playing.state < 0) return info;
    const AnimatorState& state = _graph->States()[static_cast<std::size_t>(playing.state)];
    const AnimationClip* clip = ClipOf(playing.state);
    info.shortNameHash = state.nameHash;
    info.normalizedTime = static_cast<float>(playing.time);
    info.length = clip ? clip->Length() : 1.0f;
    info.loop = clip && clip->IsLooping();
    info.speed = state.speed;
    info.speedMultiplier =
        state.speedParameter >= 0 ? _values[static_cast<std::size_t>(state.speedParameter)].f : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CheckLayer(layer);
    return Info(_current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    CheckLayer(layer);
    // _next keeps its old contents after a transition ends, so _transition decides whether it
    // means anything.
    return _transition ? Info(_next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    CheckLayer(layer);
    return _transition != nullptr;
}

bool Animator::HasState(int layer, std::int32_t stateHash) const {
    CheckLayer(layer);
    return _graph && _graph->FindState(stateHash) >= 0;
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    CheckLayer(layer);
    const int state = _graph ? _graph->FindState(stateHash) : -1;
    if (state < 0) {
        Log::Warning("Play: animator of '" + Name() + "' has no state of hash " + std::to_string(stateHash));
        return;
    }
    // An event receiver may call Play; the new generation stops the Move that is running it before
    // it writes the old position over the new one.
    ++_generation;
    _current = Playing{state, std::max(0.0f, normalizedTime), false};
    _next = Playing{};
    _transition = nullptr;
    _transitionTime = 0;
}

// All conditions must hold, so a transition without conditions always does.
bool Animator::Holds(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = _values[static_cast<std::size_t>(c.parameter)];
        const auto type = _graph->Parameters()[static_cast<std::size_t>(c.parameter)].type;
        const bool isInt = type == AnimatorControllerParameterType::Int;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = isInt ? v.i > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = isInt ? v.i < c.threshold : v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold loses its fraction toward zero: 2.7 compares as 2.
                holds = v.i == static_cast<std::int32_t>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<std::int32_t>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first match in list order wins, and any-state transitions come before the state's own. The
// state's own transitions with an exit time are left to FindExitTransition.
const AnimatorStateTransition* Animator::FindImmediateTransition() const {
    for (const AnimatorStateTransition& t : _graph->AnyStateTransitions()) {
        if (t.destination == _current.state && !t.canTransitionToSelf) continue;
        if (Holds(t)) return &t;
    }
    for (const AnimatorStateTransition& t :
         _graph->States()[static_cast<std::size_t>(_current.state)].transitions) {
        if (!t.hasExitTime && Holds(t)) return &t;
    }
    return nullptr;
}

// Searches the window between `from` and `to` for the earliest exit point whose transition holds
// and puts it in `at`; on a tie the earlier one in the list wins. When the result is null, `at` is
// untouched.
const AnimatorStateTransition* Animator::FindExitTransition(double from, double to, bool includeFrom,
                                                            double& at) const {
    const AnimatorStateTransition* found = nullptr;
    for (const AnimatorStateTransition& t :
         _graph->States()[static_cast<std::size_t>(_current.state)].transitions) {
        if (!t.hasExitTime) continue;
        const double e = t.exitTime;
        double point;
        if (e < 1.0) {
            // The exit point recurs at the same place of every loop.
            double k = std::floor(from - e);
            // With exit time 0.75 and `from` 2.3, k is 1 and the point 1.75 lies behind, so it
            // becomes 2.75; with `from` 2.8 it becomes 3.75.
            point = k + e;
            if (point < from || (point == from && !includeFrom)) point += 1.0;
        } else {
            // From 1 up, the exit time counts from the state's start and is passed once: 2.5 is
            // halfway through the third loop.
            point = e;
            if (point < from || (point == from && !includeFrom)) continue;
        }
        if (point > to) continue;
        // An exit point passed while the conditions fail is lost; below 1 the next loop offers
        // another.
        if ((!found || point < at) && Holds(t)) {
            found = &t;
            at = point;
        }
    }
    return found;
}

void Animator::StartTransition(const AnimatorStateTransition& transition) {
    // Taking the transition consumes each trigger it tests; otherwise one SetTrigger could start
    // it again on a later pass.
    for (const AnimatorCondition& c : transition.conditions) {
        if (_graph->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorControllerParameterType::Trigger)
            _values[static_cast<std::size_t>(c.parameter)].b = false;
    }
    Playing next{transition.destination, std::max(0.0f, transition.offset), false};
    if (transition.duration <= 0) {
        _current = next;
        _transition = nullptr;
    } else {
        _next = next;
        _transition = &transition;
        _transitionTime = 0;
    }
}

// Fires events that lie after the old position and up to `to`; the old position itself counts only
// on the first move. A move ending at 1.0 fires an event at 1.0 and the next one, starting there,
// skips it, so it fires once.
bool Animator::Move(Playing& playing, double to) {
    const double from = playing.time;
    const bool includeFrom = !playing.started;
    playing.started = true;
    const AnimationClip* clip = ClipOf(playing.state);
    if (!clip || clip->Events().empty() || to < from) {
        playing.time = to;
        return true;
    }
    const auto& events = clip->Events();
    const auto& hashes = clip->EventHashes();
    const double length = clip->Length();
    const std::uint32_t generation = _generation;
    // Loop k covers normalised times [k, k + 1]; a clip that does not loop has only loop 0.
    const double lastLoop = clip->IsLooping() ? std::floor(to) : 0.0;
    // Starts a loop early because an event at the clip's end belongs to the loop before: for a
    // state started at 2.0, the end event of loop 1 lies at 2.0 too.
    for (double k = std::max(0.0, std::floor(from) - 1.0); k <= lastLoop; k += 1.0) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const double point = k + events[i].time / length;
            if (point < from || (point == from && !includeFrom) || point > to) continue;
            // The position is where the event is while its receivers run.
            playing.time = point;
            AnimationEventRegistry::Dispatch(GetObject(), events[i], hashes[i]);
            // IsAlive comes first, as the other tests read the animator. A changed clip means that
            // the events and length held here no longer match what plays.
            if (!IsAlive() || _generation != generation || !IsActiveAndEnabled() ||
                ClipOf(playing.state) != clip)
                return false;
        }
    }
    playing.time = to;
    return true;
}

void Animator::Advance(double deltaTime) {
    AdvanceStates(deltaTime);
    // An event may have destroyed it, disabled it or left it without a graph.
    if (IsAlive() && IsActiveAndEnabled()) ApplyPose();
}

void Animator::ApplyPose() {
    if (!_graph || _current.state < 0) return;
    const AnimationClip* from = ClipOf(_current.state);
    const AnimationClip* to = _transition ? ClipOf(_next.state) : nullptr;
    if (!from && !to) return;
    auto seconds = [this](const Playing& playing) {
        const AnimationClip* clip = ClipOf(playing.state);
        return static_cast<float>(playing.time * (clip ? clip->Length() : 1.0));
    };
    // 0 shows the current clip alone; 0.1 seconds into a 0.4 second transition gives 0.25.
    const float weight = _transition && _transition->duration > 0
                             ? static_cast<float>(_transitionTime / _transition->duration)
                             : 0.0f;
    _pose.Apply(GetObject(), from, seconds(_current), to, to ? seconds(_next) : 0.0f, weight);
}

// Splits the frame's time where transitions start and end, so that a state gets just the part of
// the frame it plays in.
void Animator::AdvanceStates(double deltaTime) {
    if (!_graph || _current.state < 0) return;
    double remaining = std::max(0.0, deltaTime * std::max(0.0f, _speed));
    const std::uint32_t generation = _generation;
    // Passes 0 to 7 may start a transition; the last one can only move what is playing, so that
    // after eight instant transitions the frame's time is still spent.
    for (int taken = 0; taken <= kMaxTransitionsPerAdvance; ++taken) {
        if (!_transition && taken < kMaxTransitionsPerAdvance) {
            if (const AnimatorStateTransition* t = FindImmediateTransition()) {
                StartTransition(*t);
                continue;
            }
        }
        if (_transition) {
            // Both states move by the same span at their own rates. With 0.05 seconds left of the
            // transition and 0.1 remaining, both move 0.05 and the destination then has the other
            // 0.05 to itself.
            const double left = _transition->duration - _transitionTime;
            const bool completes = remaining >= left;
            const double span = completes ? left : remaining;
            if (!Move(_current, _current.time + span * Rate(_current))) return;
            if (!Move(_next, _next.time + span * Rate(_next))) return;
            if (_generation != generation) return;
            _transitionTime += span;
            remaining -= span;
            if (!completes) return;
            // Keeps time and started, so the destination's start events do not fire again.
            _current = _next;
            _transition = nullptr;
            if (remaining <= 0) return;
            continue;
        }
        const double rate = Rate(_current);
        const double from = _current.time;
        const double to = from + remaining * rate;
        double at = 0;
        const AnimatorStateTransition* exit =
            taken < kMaxTransitionsPerAdvance ? FindExitTransition(from, to, !_current.started, at) : nullptr;
        if (!exit) {
            Move(_current, to);
            return;
        }
        if (!Move(_current, at)) return;
        // Keeps the time not needed to reach the exit point: 0.8 seconds at rate 0.5, going from
        // 0.5 to 0.75, leaves 0.3. At rate 0 there is nothing to divide by, and the rest of the
        // frame is dropped.
        remaining = rate > 0 ? std::max(0.0, remaining - (at - from) / rate) : 0.0;
        StartTransition(*exit);
    }
}

}  // namespace engine
