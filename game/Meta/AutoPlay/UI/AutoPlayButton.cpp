/*
 * Shows whether auto play is on through a background and a turning icon. Inject must come before
 * Start, which either hides the button or subscribes to the service's enabled state; the
 * subscription then drives both visual states.
 */
#include "game/Meta/AutoPlay/UI/AutoPlayButton.h"

#include "engine/math/Quaternions.h"
#include "engine/tween/TransformTweens.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Meta/AutoPlay/AutoPlayService.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void AutoPlayButton::Inject(AutoPlayService& service, WaveLocksHUDConfig* locksConfig,
                            ILocksResolver& locksResolver) {
    _service = &service;
    _locksConfig = locksConfig;
    _locksResolver = &locksResolver;
}

void AutoPlayButton::Start() {
    if (_locksConfig && _locksConfig->AutoPlayLock && _locksResolver &&
        !_locksResolver->IsUnlocked(_locksConfig->AutoPlayLock.get())) {
        // A locked button hides itself and returns before subscribing.
        GetObject().SetActive(false);
        return;
    }
    if (!_service) return;
    _enabled.emplace(_service->IsEnabled().SubscribeWithCurrent([this](const bool& enabled) {
        if (enabled) {
            SwitchToActiveState();
        } else {
            SwitchToInactiveState();
        }
    }));
}

void AutoPlayButton::OnDestroy() {
    // Dropped before the tween is killed, so no late change can start a new turn.
    _enabled.reset();
    _turn.Kill();
}

void AutoPlayButton::SwitchToActiveState() {
    if (engine::SceneObject* background = _activeBackground.Get()) background->SetActive(true);
    engine::Transform* icon = _icon.Get();
    // A turn already running is kept, so repeated activation does not stack tweens.
    if (!icon || _turn.IsActive()) return;
    // A full turn ends where it began, so the restart shows no jump, and linear easing keeps the
    // speed even.
    _turn = engine::TweenLocalRotate(*icon, engine::Vector3(0, 0, -360), _rotationTime,
                                     engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetLink(GetObject());
}

void AutoPlayButton::SwitchToInactiveState() {
    if (engine::SceneObject* background = _activeBackground.Get()) background->SetActive(false);
    // Killed before the reset, or the tween would go on turning the icon.
    _turn.Kill();
    if (engine::Transform* icon = _icon.Get()) icon->SetLocalRotation(engine::IdentityRotation());
}

}  // namespace game
