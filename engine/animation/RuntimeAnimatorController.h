#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/serialization/Visitor.h"

namespace engine {

class AnimatorController;

// What an animator plays: a controller's state graph with the clips its states use, directly
// (AnimatorController) or with some clips replaced (AnimatorOverrideController).
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    RuntimeAnimatorController(const RuntimeAnimatorController&) = delete;
    RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The state graph (states, transitions, parameters); null for an override controller without a
    // base.
    virtual const AnimatorController* Graph() const = 0;
    // The clip played in place of clip `index` of the graph's clip list (nullptr when there is none).
    virtual const AnimationClip* ResolveClip(int index) const = 0;
    // The clips the states play, overrides applied, one entry per clip of the graph.
    std::vector<AnimationClipPtr> AnimationClips() const;
    // As ResolveClip, shared.
    virtual AnimationClipPtr ResolveClipPtr(int index) const = 0;

protected:
    RuntimeAnimatorController() = default;

private:
    std::string _name;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

// A controller field is stored as the name of the controller asset ("" for none) and loaded when
// read (AnimationAssets.h); a name with no controller asset fails the read naming it.
template <>
struct SerializedAs<RuntimeAnimatorControllerPtr> {
    using Form = std::string;
    static std::string Save(const RuntimeAnimatorControllerPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, RuntimeAnimatorControllerPtr& value,
                     const SerializationContext& context);
};

}  // namespace engine
