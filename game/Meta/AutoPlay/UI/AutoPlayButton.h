#pragma once

#include <optional>
#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

class AutoPlayService;
class ILocksResolver;
class WaveLocksHUDConfig;

// The HUD's sign that auto play runs: a lit background and a turning icon. Hidden for the scene while
// the auto play lock is closed.
class AutoPlayButton final : public engine::Component, public engine::Injectable<AutoPlayButton> {
public:
    static constexpr std::string_view TypeName = "AutoPlayButton";

    engine::Ref<engine::SceneObject> _activeBackground;
    engine::Ref<engine::Transform> _icon;
    // Seconds per full turn.
    float _rotationTime = 2;

    void Inject(AutoPlayService& service, WaveLocksHUDConfig* locksConfig, ILocksResolver& locksResolver);

    void Start() override;
    void OnDestroy() override;

    void SwitchToActiveState();
    void SwitchToInactiveState();
    bool IsTurning() const { return _turn.IsActive(); }

    template <class V>
    void Visit(V& v) {
        v("_activeBackground", _activeBackground);
        v("_icon", _icon);
        v("_rotationTime", _rotationTime);
    }

private:
    AutoPlayService* _service = nullptr;
    WaveLocksHUDConfig* _locksConfig = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    engine::Tween _turn;
    std::optional<engine::ReactiveSubscription> _enabled;
};

}  // namespace game
