#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace game {

// A prop that appears when the player character comes within `distance` and goes again when it
// leaves: its transforms grow from `fromScale` to `toScale` and get a punch, or punch and shrink back
// and switch off. It changes state only while no animation runs, so a crossing during an animation is
// seen once the last transform's animation has ended.
class ShowWhenPlayerNear : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ShowWhenPlayerNear";

    struct ShowSettings {
        engine::Vector3 fromScale{0.3f};
        engine::Vector3 toScale{1.0f};
        engine::Ease scaleEase = engine::Ease::Unset;
        engine::Ease punchEase = engine::Ease::Unset;
        engine::Vector3 punch{0.1f};
        float scaleTime = 0.4f;
        float punchTime = 0.1f;

        template <class V>
        void Visit(V& v) {
            v("fromScale", fromScale);
            v("toScale", toScale);
            v("scaleEase", scaleEase);
            v("punchEase", punchEase);
            v("punch", punch);
            v("scaleTime", scaleTime);
            v("punchTime", punchTime);
        }
    };

    enum class State : std::int32_t { Disabled = 0, Showed = 1 };

    float distance = 0;
    engine::Ref<engine::Transform> transformToShow;
    std::vector<engine::Ref<engine::Transform>> additionalTransformsToShow;
    ShowSettings showSettings;

    State CurrentState() const { return _currentState; }
    bool IsAnimating() const { return _animRun; }

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("distance", distance);
        v("transformToShow", transformToShow);
        v("additionalTransformsToShow", additionalTransformsToShow);
        v("showSettings", showSettings);
    }

private:
    // Looks for the player character once a frame until there is one.
    engine::Task<void> FindPlayer(engine::CancellationToken token);
    void Show();
    void Hide();
    void Punch(engine::Transform& transform, std::function<void()> then);

    engine::Ref<engine::Transform> _player;
    State _currentState = State::Disabled;
    bool _animRun = false;
};

}  // namespace game
