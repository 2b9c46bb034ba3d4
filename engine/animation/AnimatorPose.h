#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;

// The transforms an animator's clips move. Each (transform, property) that a played clip's track names
// becomes a channel, bound the first time a clip naming it plays, with the value it had then as its
// rest value. A pose sets every channel to the blend of two clips' samples, a clip that does not move
// a channel counting it at rest; so a part that the playing clips leave alone goes back to rest.
// Tracks whose path names no transform are skipped. Main thread.
class AnimatorPose {
public:
    // Puts `root`'s parts at `from` played at `fromTime` seconds blended toward `to` at `toTime` by
    // `weight` (0: `from` only; `to` may be null when `weight` is 0).
    void Apply(SceneObject& root, const AnimationClip* from, float fromTime, const AnimationClip* to,
               float toTime, float weight);
    // Back to rest, then forgets every channel (a new controller binds its own). The storage stays: a
    // pooled body that binds the same clips again takes nothing from the heap.
    void Reset();
    bool Empty() const { return _channels.empty(); }

private:
    struct Channel {
        Ref<SceneObject> target;
        TransformProperty property = TransformProperty::Position;
        Vector3 rest{0.0f};
        Vector3 from{0.0f};
        Vector3 to{0.0f};
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        std::vector<int> channels;  // per track of the clip: its channel, or -1 when unbound
        bool bound = false;
    };

    const ClipBinding& Bind(SceneObject& root, const AnimationClip& clip);
    int ChannelFor(Transform& transform, TransformProperty property);
    static Vector3 Read(const Transform& transform, TransformProperty property);
    static void Write(Transform& transform, TransformProperty property, const Vector3& value);

    std::vector<Channel> _channels;
    // Every clip bound since the pose was made; a reset unbinds them and keeps their storage for the
    // same clip's next binding.
    std::vector<ClipBinding> _clips;
};

}  // namespace engine
