/*
 * Samples up to two clips into a shared list of channels, blends them and writes the result to the
 * scene. Bind turns a clip's tracks into channel indices once, and later calls to Apply reuse them
 * until Reset. Tracks of different clips that move the same property of the same object share one
 * channel, which is what lets them blend.
 */
#include "engine/animation/AnimatorPose.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A clip's own time for a playing position in seconds: looping clips wrap, the others hold their end.
float ClipTime(const AnimationClip& clip, float seconds) {
    // Only the upper end is clamped here; a negative time passes through, and sampling then holds
    // a track's first key.
    if (!clip.IsLooping()) return std::min(seconds, clip.Length());
    const float wrapped = std::fmod(seconds, clip.Length());
    // fmod keeps the sign of its first argument, so a negative time needs shifting. For a clip of
    // length 2, time 5 gives 1, while -0.5 stays -0.5 and becomes 1.5.
    return wrapped < 0 ? wrapped + clip.Length() : wrapped;
}

}  // namespace

Vector3 AnimatorPose::Read(const Transform& transform, TransformProperty property) {
    switch (property) {
        case TransformProperty::Position:
            return transform.LocalPosition();
        case TransformProperty::Rotation:
            return transform.LocalEulerAngles();
        case TransformProperty::Scale:
            return transform.LocalScale();
    }
    return Vector3(0.0f);
}

void AnimatorPose::Write(Transform& transform, TransformProperty property, const Vector3& value) {
    switch (property) {
        case TransformProperty::Position:
            transform.SetLocalPosition(value);
            break;
        case TransformProperty::Rotation:
            transform.SetLocalEulerAngles(value);
            break;
        case TransformProperty::Scale:
            transform.SetLocalScale(value);
            break;
    }
}

int AnimatorPose::ChannelFor(Transform& transform, TransformProperty property) {
    SceneObject& object = transform.GetObject();
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].target == &object && _channels[i].property == property) return static_cast<int>(i);
    }
    Channel channel;
    channel.target = &object;
    channel.property = property;
    // Rest is captured only when the channel is created, so a clip bound later does not mistake an
    // animated value for the rest value.
    channel.rest = Read(transform, property);
    _channels.push_back(channel);
    return static_cast<int>(_channels.size()) - 1;
}

const AnimatorPose::ClipBinding& AnimatorPose::Bind(SceneObject& root, const AnimationClip& clip) {
    ClipBinding* binding = nullptr;
    for (ClipBinding& known : _clips) {
        if (known.clip != &clip) continue;
        // An already bound clip returns without changing either list, which lets Apply repeat the
        // call merely to refresh its pointer.
        if (known.bound) return known;
        binding = &known;
        break;
    }
    if (!binding) {
        _clips.emplace_back();
        binding = &_clips.back();
        binding->clip = &clip;
    }
    // An entry left unbound by Reset is refilled in place, and clearing a vector keeps its
    // capacity.
    binding->channels.clear();
    for (const TransformTrack& track : clip.Tracks()) {
        Transform* transform =
            track.Path().empty() ? &root.GetTransform() : root.GetTransform().Find(track.Path());
        // A missing transform still takes a slot, because Apply pairs channels[i] with track i.
        // Channels are kept as indices since _channels may reallocate as it grows.
        binding->channels.push_back(transform ? ChannelFor(*transform, track.Property()) : -1);
    }
    binding->bound = true;
    return *binding;
}

void AnimatorPose::Apply(SceneObject& root, const AnimationClip* from, float fromTime,
                         const AnimationClip* to, float toTime, float weight) {
    // At zero weight the second clip is dropped entirely, so it is neither bound nor sampled.
    if (weight <= 0) to = nullptr;
    if (!to) weight = 0;
    // Bind first: binding may add channels, whose rest values are read before anything is written.
    const ClipBinding* fromBinding = from && !from->Tracks().empty() ? &Bind(root, *from) : nullptr;
    const ClipBinding* toBinding = to && !to->Tracks().empty() ? &Bind(root, *to) : nullptr;
    // The second binding may have moved the first (the list grew).
    if (fromBinding && toBinding) fromBinding = &Bind(root, *from);
    if (_channels.empty()) return;
    // Both sides start at rest, so a channel that only one clip moves blends between its sample
    // and rest, and with no clips at all everything returns to rest.
    for (Channel& channel : _channels) {
        channel.from = channel.rest;
        channel.to = channel.rest;
    }
    if (fromBinding) {
        const float time = ClipTime(*from, fromTime);
        for (std::size_t i = 0; i < fromBinding->channels.size(); ++i) {
            if (const int c = fromBinding->channels[i]; c >= 0)
                _channels[static_cast<std::size_t>(c)].from = from->Tracks()[i].Sample(time);
        }
    }
    if (toBinding) {
        const float time = ClipTime(*to, toTime);
        for (std::size_t i = 0; i < toBinding->channels.size(); ++i) {
            if (const int c = toBinding->channels[i]; c >= 0)
                _channels[static_cast<std::size_t>(c)].to = to->Tracks()[i].Sample(time);
        }
    }
    // The blend is linear per component: from 2 to 6 at weight 0.25 gives 3. Targets whose
    // reference yields null are skipped.
    for (const Channel& channel : _channels) {
        if (SceneObject* target = channel.target.Get())
            Write(target->GetTransform(), channel.property,
                  channel.from + (channel.to - channel.from) * weight);
    }
}

void AnimatorPose::Reset() {
    for (const Channel& channel : _channels) {
        if (SceneObject* target = channel.target.Get())
            Write(target->GetTransform(), channel.property, channel.rest);
    }
    // Rest values are written back before this, as they live in the channels. Bindings must be
    // marked unbound along with it, since their indices refer to the list being emptied.
    _channels.clear();
    for (ClipBinding& binding : _clips) binding.bound = false;
}

}  // namespace engine
