#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

enum class AnimatorControllerParameterType : std::uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ENGINE_ENUM_NAMES(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

// If/IfNot test bools and triggers (a trigger only with If); Greater/Less test floats and ints;
// Equals/NotEqual test ints.
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    std::int32_t nameHash = 0;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = 0;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = 0;  // index into the controller's states
    // With an exit time the transition is taken only when the source state's normalised time
    // crosses it (below 1: at that point of every loop; from 1 on: once), and its conditions hold
    // then; without one, as soon as its conditions hold (a transition needs one or the other).
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds during which both states play; the source stays current meanwhile
    float offset = 0;    // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::int32_t nameHash = 0;
    int clip = -1;  // index into the controller's clips; -1: an empty state of length 1 s
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying the speed, or -1
    std::vector<AnimatorStateTransition> transitions;
};

// A state graph with its parameters and clips (one layer), made in code or read from a content
// document (AnimationAssets.h describes the format). Immutable once built; shared by every animator
// that plays it.
class AnimatorController final : public RuntimeAnimatorController {
public:
    AnimatorController() = default;

    // --- Building (before the controller is handed to animators).
    // Returns the index. Throws ArgumentException for a name already taken.
    int AddParameter(std::string name, AnimatorControllerParameterType type, float defaultFloat = 0,
                     std::int32_t defaultInt = 0, bool defaultBool = false);
    int AddClip(AnimationClipPtr clip);
    // The first state added is the default state until SetDefaultState.
    int AddState(std::string name, int clip = -1, float speed = 1, int speedParameter = -1);
    void SetDefaultState(int state);
    // Checks the transition against the graph (destination, parameters and condition modes) and
    // throws ArgumentException naming the problem.
    void AddTransition(int fromState, AnimatorStateTransition transition);
    void AddAnyStateTransition(AnimatorStateTransition transition);

    // --- Reading.
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorStateTransition>& AnyStateTransitions() const { return _anyState; }
    const std::vector<AnimationClipPtr>& Clips() const { return _clips; }
    int DefaultState() const { return _defaultState; }
    // -1 when there is none.
    int FindParameter(std::int32_t nameHash) const;
    int FindState(std::int32_t nameHash) const;
    int FindClip(std::string_view name) const;

    const AnimatorController* Graph() const override { return this; }
    const AnimationClip* ResolveClip(int index) const override;
    AnimationClipPtr ResolveClipPtr(int index) const override;

private:
    void Check(const AnimatorStateTransition& transition, std::string_view from) const;

    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorStateTransition> _anyState;
    std::vector<AnimationClipPtr> _clips;
    int _defaultState = -1;
};

}  // namespace engine
