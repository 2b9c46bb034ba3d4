#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

class Transform;

enum class FeedbackKind : std::uint8_t { CameraShake, PunchPosition, PunchScale, PunchRotation };
ENGINE_ENUM_NAMES(FeedbackKind, CameraShake, PunchPosition, PunchScale, PunchRotation)

// One effect of a feedback player, `delay` seconds after it plays, for `duration` seconds:
// - CameraShake: every enabled CameraShaker shakes its camera by up to `amount.x` units, `frequency`
//   times a second, fading out;
// - PunchPosition, PunchScale, PunchRotation (degrees): the target (the player's own object when
//   none) springs by `amount` and back, `frequency` swings a second, fading out; it ends where it
//   started.
struct Feedback {
    FeedbackKind kind = FeedbackKind::PunchScale;
    Ref<engine::Transform> target;
    float delay = 0;
    float duration = 0.3f;
    Vector3 amount{0.2f};
    float frequency = 10;

    template <class V>
    void Visit(V& v) {
        v("kind", kind);
        v("target", target);
        v("delay", delay);
        v("duration", duration);
        v("amount", amount);
        v("frequency", frequency);
    }
};

// Plays a list of feedbacks together (a hit's camera shake and punch). Runs in its Update by scaled
// time (or unscaled); playing again restarts them; stopping puts every target back.
class FeedbackPlayer : public Component {
public:
    static constexpr std::string_view TypeName = "FeedbackPlayer";

    std::vector<Feedback>& Feedbacks() { return _feedbacks; }
    bool UseUnscaledTime() const { return _unscaled; }
    void SetUseUnscaledTime(bool unscaled) { _unscaled = unscaled; }

    void PlayFeedbacks();
    void StopFeedbacks();
    bool IsPlaying() const { return _playing; }

    // Advances the running feedbacks; Update calls it.
    void Advance(float deltaTime);

    void Update() override;
    void OnDisable() override { StopFeedbacks(); }

    template <class V>
    void Visit(V& v) {
        v("feedbacks", _feedbacks);
        v("useUnscaledTime", _unscaled);
    }

private:
    struct Running {
        Ref<engine::Transform> target;
        Vector3 base{0.0f};     // the target's value when the punch began
        Vector3 written{0.0f};  // the value it last wrote
        bool started = false;
    };
    void Restore(std::size_t index);

    std::vector<Feedback> _feedbacks;
    std::vector<Running> _running;
    bool _unscaled = false;
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
