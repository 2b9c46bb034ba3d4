#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// A shake of the target's anchored position at random intervals while playing (from its activation
// to its deactivation), on unscaled time. Draws come from the engine's random source: the next delay
// in [_delayFrom, _delayTo], then a strength factor in [0.9, 1.1] and a randomness factor in [0.8, 1.2].
class AnimateShake : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateShake";

    engine::Ref<engine::RectTransform> _target;
    float _duration = 0.2f;
    float _strength = 6;
    int _vibrato = 20;
    float _delayFrom = 2;
    float _delayTo = 4;
    float _randomness = 90;
    bool _fadeOut = true;

    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    void Play();
    // Stops the chain and the running shake and puts the target back where it was made.
    void Stop();
    void SetActive(bool value) { value ? Play() : Stop(); }

    bool IsPlaying() const { return _isPlaying; }
    const engine::Vector2& OriginalPosition() const { return _originalPosition; }

    template <class V>
    void Visit(V& v) {
        v("_target", _target);
        v("_duration", _duration);
        v("_strength", _strength);
        v("_vibrato", _vibrato);
        v("_delayFrom", _delayFrom);
        v("_delayTo", _delayTo);
        v("_randomness", _randomness);
        v("_fadeOut", _fadeOut);
    }

private:
    void Schedule(float delay);
    void ShakeStep();

    engine::Vector2 _originalPosition{0.0f};
    bool _isPlaying = false;
    engine::Tween _pendingStart;
    engine::Tween _shake;
};

}  // namespace game
