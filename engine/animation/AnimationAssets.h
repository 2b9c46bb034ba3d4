#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// Animator controllers and clips by name, read from the content the first time they are asked for
// and shared afterwards.
//
// A clip asset is "Animations/<name>.json":
//     {"length": 0.8, "loop": false, "events": [{"time": 0.4, "function": "Attack", "string": "",
//      "float": 0, "int": 0}],
//      "tracks": [{"path": "Body", "property": "Rotation", "interpolation": "Smooth",
//                  "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, ...]}]}
// A controller asset is "Animators/<name>.json", either a state graph:
//     {"parameters": [{"name": "attack", "type": "Trigger"}, {"name": "speed_mult", "type": "Float",
//                      "defaultFloat": 1}],
//      "clips": [{"name": "Idle", "length": 1, "loop": true, "events": [...]}],
//      "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "speed_mult",
//                  "transitions": [{"to": "Attack", "hasExitTime": false, "exitTime": 1,
//                                   "duration": 0, "offset": 0,
//                                   "conditions": [{"parameter": "attack", "mode": "If",
//                                                   "threshold": 0}]}]}],
//      "anyStateTransitions": [{"to": "Dead", "canTransitionToSelf": false, "conditions": [...]}]}
// where a state's "clip" names a clip of the document's "clips" or else a clip asset; or an
// override controller:
//     {"base": "Enemy", "overrides": {"Death": "DeathByFire"}}
// mapping clips of the base, by name, to clip assets. Parameter types: Float, Int, Bool, Trigger;
// condition modes: If, IfNot (bools, triggers), Greater, Less (floats, ints), Equals, NotEqual (ints).
// Main thread only.
class AnimationAssets {
public:
    AnimationAssets() = default;
    AnimationAssets(const AnimationAssets&) = delete;
    AnimationAssets& operator=(const AnimationAssets&) = delete;

    // The assets of the current animation system; throws InvalidOperationException when none exists.
    static AnimationAssets& Current();

    // The controller named `name`; throws KeyNotFoundException "Animator controller 'name' not found"
    // when the content has none, FormatException (naming the document and the problem) for a broken one.
    RuntimeAnimatorControllerPtr LoadController(std::string_view name);
    // As LoadController; nullptr when the content has no such controller.
    RuntimeAnimatorControllerPtr TryLoadController(std::string_view name);
    // The clip asset named `name`; throws KeyNotFoundException "Animation clip 'name' not found".
    AnimationClipPtr LoadClip(std::string_view name);
    AnimationClipPtr TryLoadClip(std::string_view name);

    // Makes an asset made in code answer to its name (replacing any of that name).
    void AddController(RuntimeAnimatorControllerPtr controller);
    void AddClip(AnimationClipPtr clip);

private:
    RuntimeAnimatorControllerPtr ReadController(std::string_view name, const std::string& text,
                                                const std::string& path);

    std::map<std::string, RuntimeAnimatorControllerPtr, std::less<>> _controllers;
    std::map<std::string, AnimationClipPtr, std::less<>> _clips;
    std::map<std::string, bool, std::less<>> _loading;
};

}  // namespace engine
