#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };
ENGINE_ENUM_NAMES(AnimatorUpdateMode, Normal, UnscaledTime)

// Where a state is in its clip. The normalised time counts clip lengths since the state began: its
// whole part is the number of completed loops (it goes on past 1 for a clip that does not loop).
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip
    float speed = 1;   // the state's own speed
    float speedMultiplier = 1;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// Plays a controller's state graph on its scene object: it keeps the parameters, the current state
// (and the next one during a transition), advances their time every frame at FrameStage::Animation
// (scaled or unscaled time), takes transitions and fires the events of the clips it plays (calling
// the methods registered by name on the components of its object, AnimationEventRegistry.h). After
// each advance it poses the parts its clips' transform tracks move (AnimatorPose.h): the current
// state's clip, blended into the next one's over a transition.
//
// Events fire when the playing position passes their time: an event at a loop's end fires once per
// loop; an event at the start fires when the state begins. Conditions-only transitions are taken
// before the frame's time is added, so a trigger set in Update takes effect in the same frame; the
// triggers a transition tests are consumed when it is taken. A disabled animator (or one on an
// inactive object) does not advance; enabling it again restarts its default state with default
// parameters unless keepAnimatorStateOnDisable. Main thread.
class Animator : public Component {
public:
    static constexpr std::string_view TypeName = "Animator";

    // The hash by which parameters and states can be named.
    static std::int32_t StringToHash(std::string_view name);

    const RuntimeAnimatorControllerPtr& RuntimeAnimatorController() const { return _controller; }
    // Plays `controller` from its default state with default parameters, unless it has the same
    // graph as the current one (an override controller over it, or back): the state, its time and
    // the parameters then stay and only the clips change.
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller);

    float Speed() const { return _speed; }
    // A negative speed is taken as 0 (the animation holds).
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    bool KeepAnimatorStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { _keepStateOnDisable = keep; }
    // True while it has a controller with a graph.
    bool IsInitialized() const { return _graph != nullptr; }

    // --- Parameters, by name or hash. An unknown name is reported as a warning and ignored
    // (getters return 0 / false); a parameter of another type is set or read as its own type.
    std::span<const AnimatorControllerParameter> Parameters() const;
    int ParameterCount() const { return static_cast<int>(Parameters().size()); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::int32_t hash) const;
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t hash, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    std::int32_t GetInteger(std::int32_t hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::int32_t hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t hash);

    // --- States. There is one layer, 0; another index throws ArgumentOutOfRangeException.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination during a transition, else an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::int32_t stateHash) const;
    // Starts the state (by name or hash) at `normalizedTime`, ending any transition; events at that
    // point fire in the next advance. An unknown state is reported as a warning and ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(std::int32_t stateHash, int layer = 0, float normalizedTime = 0);
    // Back to the default state and the default parameters.
    void Rebind();

    // Advances by `deltaTime` seconds of its time base (times Speed), firing events and taking
    // transitions, then poses the animated parts. Called by the animation system every frame; tests
    // and tools may call it directly.
    void Advance(double deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("controller", _controller);
        v("speed", _speed);
        v("updateMode", _updateMode);
        v("applyRootMotion", _applyRootMotion);
        v("keepAnimatorStateOnDisable", _keepStateOnDisable);
    }

private:
    friend class AnimationSystem;

    struct Playing {
        int state = -1;
        double time = 0;       // normalised
        bool started = false;  // false until its first advance (whose window includes its start)
    };
    struct Value {
        float f = 0;
        std::int32_t i = 0;
        bool b = false;
    };

    void Install();
    void ResetPlayback();
    void ResetParameters();
    int Parameter(std::int32_t hash, const char* action) const;
    const AnimationClip* ClipOf(int state) const;
    double Rate(const Playing& playing) const;  // normalised time per second of animator time
    bool Holds(const AnimatorStateTransition& transition) const;
    const AnimatorStateTransition* FindImmediateTransition() const;
    const AnimatorStateTransition* FindExitTransition(double from, double to, bool includeFrom,
                                                      double& at) const;
    void StartTransition(const AnimatorStateTransition& transition);
    // Moves `playing` from its time to `to`, firing the events passed; false when an event changed
    // the animator (restarted, replaced its controller, disabled or destroyed it).
    bool Move(Playing& playing, double to);
    AnimatorStateInfo Info(const Playing& playing) const;
    void AdvanceStates(double deltaTime);
    void ApplyPose();

    RuntimeAnimatorControllerPtr _controller;
    const AnimatorController* _graph = nullptr;
    std::vector<Value> _values;
    AnimatorPose _pose;
    Playing _current;
    Playing _next;
    const AnimatorStateTransition* _transition = nullptr;
    double _transitionTime = 0;     // seconds into the transition
    std::uint32_t _generation = 0;  // changes with every restart, to notice one made by an event
    int _systemIndex = -1;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _applyRootMotion = false;
    bool _keepStateOnDisable = false;
    bool _needsReset = true;
};

}  // namespace engine
