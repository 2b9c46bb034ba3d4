/*
 * Builds and validates an animation state graph whose parts refer to one another by list index.
 * Parameters and clips must be added before the states that use them, and states before the
 * transitions that lead to them, because each step checks its indices against what the lists
 * already hold. Nothing here removes or reorders entries, so an index returned by an Add method
 * stays valid. Lookups by name hash or clip name share those lists, and a controller reference is
 * serialized through its name alone.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationAssets.h"
#include "engine/core/Exceptions.h"

namespace engine {

// Works through the virtual Graph() and ResolveClipPtr(), so the same body serves plain and
// override controllers. Without a graph the list is empty.
std::vector<AnimationClipPtr> RuntimeAnimatorController::AnimationClips() const {
    std::vector<AnimationClipPtr> clips;
    if (const AnimatorController* graph = Graph()) {
        for (int i = 0; i < static_cast<int>(graph->Clips().size()); ++i) clips.push_back(ResolveClipPtr(i));
    }
    return clips;
}

std::string SerializedAs<RuntimeAnimatorControllerPtr>::Save(const RuntimeAnimatorControllerPtr& value,
                                                             const SerializationContext&) {
    return value ? value->Name() : std::string();
}

void SerializedAs<RuntimeAnimatorControllerPtr>::Load(const std::string& name,
                                                      RuntimeAnimatorControllerPtr& value,
                                                      const SerializationContext&) {
    // The stored form of a null controller is handled first, so no asset lookup is made for it.
    value = name.empty() ? nullptr : AnimationAssets::Current().LoadController(name);
}

int AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type,
                                     float defaultFloat, std::int32_t defaultInt, bool defaultBool) {
    // Computed before the name is moved into the list. Uniqueness is judged by hash rather than by
    // text, because FindParameter matches on the hash and stops at the first hit.
    const auto hash = static_cast<std::int32_t>(AnimationNameHash(name));
    if (FindParameter(hash) >= 0) throw ArgumentException("Parameter '" + name + "' is declared twice");
    _parameters.push_back({std::move(name), type, hash, defaultFloat, defaultInt, defaultBool});
    return static_cast<int>(_parameters.size()) - 1;
}

int AnimatorController::AddClip(AnimationClipPtr clip) {
    if (!clip) throw ArgumentNullException("clip");
    // Clip names must be unique since FindClip returns the first match, and override controllers
    // use it to choose which clip they replace.
    if (FindClip(clip->Name()) >= 0) throw ArgumentException("Clip '" + clip->Name() + "' is added twice");
    _clips.push_back(std::move(clip));
    return static_cast<int>(_clips.size()) - 1;
}

int AnimatorController::AddState(std::string name, int clip, float speed, int speedParameter) {
    const auto hash = static_cast<std::int32_t>(AnimationNameHash(name));
    if (FindState(hash) >= 0) throw ArgumentException("State '" + name + "' is declared twice");
    // -1 passes as a state without a clip. With three clips in the list, -1 to 2 are accepted and
    // 3 throws.
    if (clip < -1 || clip >= static_cast<int>(_clips.size()))
        throw ArgumentOutOfRangeException("State '" + name + "' names a clip index outside the clip list");
    // Any negative index means no speed multiplier. The range test comes before the type test so
    // that the list is not read past its end.
    if (speedParameter >= 0 && (speedParameter >= static_cast<int>(_parameters.size()) ||
                                _parameters[static_cast<std::size_t>(speedParameter)].type !=
                                    AnimatorControllerParameterType::Float)) {
        throw ArgumentException("State '" + name + "' needs a float parameter as its speed multiplier");
    }
    AnimatorState state;
    state.name = std::move(name);
    state.nameHash = hash;
    state.clip = clip;
    state.speed = speed;
    state.speedParameter = speedParameter;
    _states.push_back(std::move(state));
    // Fires for the first state only: _defaultState starts at -1, and once set it is never
    // negative again.
    if (_defaultState < 0) _defaultState = 0;
    return static_cast<int>(_states.size()) - 1;
}

void AnimatorController::SetDefaultState(int state) {
    if (state < 0 || state >= static_cast<int>(_states.size()))
        throw ArgumentOutOfRangeException("The default state must be one of the controller's states");
    _defaultState = state;
}

// Throws on the first problem found and changes nothing, so a rejected transition leaves the graph
// as it was. The `from` text is used only in the messages.
void AnimatorController::Check(const AnimatorStateTransition& t, std::string_view from) const {
    const std::string where = "Transition from '" + std::string(from) + "'";
    if (t.destination < 0 || t.destination >= static_cast<int>(_states.size()))
        throw ArgumentException(where + " leads to no state");
    // With neither of the two there would be nothing to decide when the transition is taken.
    if (!t.hasExitTime && t.conditions.empty())
        throw ArgumentException(where + " has neither an exit time nor a condition");
    // Written as a negated comparison so that NaN is rejected too: NaN >= 0 is false, whereas a
    // plain NaN < 0 test would let it through. The exit time test below works the same way.
    if (!(t.duration >= 0)) throw ArgumentException(where + " has a negative duration");
    if (t.hasExitTime && !(t.exitTime >= 0)) throw ArgumentException(where + " has a negative exit time");
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameter < 0 || c.parameter >= static_cast<int>(_parameters.size()))
            throw ArgumentException(where + " tests no parameter");
        const AnimatorControllerParameter& p = _parameters[static_cast<std::size_t>(c.parameter)];
        using Mode = AnimatorConditionMode;
        using Type = AnimatorControllerParameterType;
        // Stays false for a parameter type that matches none of the cases, so such a parameter is
        // refused.
        bool valid = false;
        switch (p.type) {
            case Type::Float:
                valid = c.mode == Mode::Greater || c.mode == Mode::Less;
                break;
            case Type::Int:
                valid = c.mode == Mode::Greater || c.mode == Mode::Less || c.mode == Mode::Equals ||
                        c.mode == Mode::NotEqual;
                break;
            case Type::Bool:
                valid = c.mode == Mode::If || c.mode == Mode::IfNot;
                break;
            case Type::Trigger:
                valid = c.mode == Mode::If;
                break;
        }
        if (!valid)
            throw ArgumentException(where + " tests parameter '" + p.name + "' with a mode its type lacks");
    }
}

void AnimatorController::AddTransition(int fromState, AnimatorStateTransition transition) {
    if (fromState < 0 || fromState >= static_cast<int>(_states.size()))
        throw ArgumentOutOfRangeException("A transition must start from one of the controller's states");
    AnimatorState& state = _states[static_cast<std::size_t>(fromState)];
    // Must run before the move below, which empties the transition's condition list.
    Check(transition, state.name);
    state.transitions.push_back(std::move(transition));
}

void AnimatorController::AddAnyStateTransition(AnimatorStateTransition transition) {
    Check(transition, "any state");
    // Check accepts an exit time in place of conditions, so refusing exit times here also ensures
    // that every stored any-state transition has at least one condition.
    if (transition.hasExitTime)
        throw ArgumentException("Transition from 'any state' cannot have an exit time");
    _anyState.push_back(std::move(transition));
}

int AnimatorController::FindParameter(std::int32_t nameHash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::int32_t nameHash) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i]->Name() == name) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the list, including the -1 of an empty state, gives null instead of throwing.
// The returned pointer is borrowed; ResolveClipPtr is the variant whose result shares ownership.
const AnimationClip* AnimatorController::ResolveClip(int index) const {
    return index >= 0 && index < static_cast<int>(_clips.size())
               ? _clips[static_cast<std::size_t>(index)].get()
               : nullptr;
}

AnimationClipPtr AnimatorController::ResolveClipPtr(int index) const {
    return index >= 0 && index < static_cast<int>(_clips.size()) ? _clips[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

}  // namespace engine
