#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vectors.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class Enemy;
class GameSettingsModule;
class IBossCloseUpWindow;
class InputProvider;
class IPlayer;
struct BossWaveEndEvent;
struct UpgradesTabCollapsed;

// The battle camera: follows the player from a fixed offset in the physics step, widens its field of
// view with the player's longest attack range, turns slowly about the player (and with horizontal
// swipes), takes the offset height of the upgrades tab's state and, when a boss wave's boss dies,
// closes in on the boss and comes back.
class CameraMover : public engine::Component, public engine::Injectable<CameraMover> {
public:
    static constexpr std::string_view TypeName = "CameraMover";
    // The written divisor of the field-of-view ramp, not the configured range span.
    static constexpr float FovRangeDivisor = 2.8f;

    engine::Vector3 _cameraOffset{0, 10, -10};
    float _speed = 5;
    float _decelerationSpeed = 1;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Camera> _baseCamera;
    float _minRange = 0;
    float _maxRange = 1;
    float _minFov = 40;
    float _minFovDeathBoss = 30;
    float _maxFov = 60;
    float _rotationMultiplier = 1;
    float _yOffsetTabOpen = 10;
    float _yOffsetTabCollapsed = 10;
    float _autoRotationSpeed = 0;
    float _autoRotationDelay = 0;

    // Every service may be absent in a test scene; `closeUpWindow` is the boss banner.
    void Inject(InputProvider* inputProvider, engine::ISubscriber<BossWaveEndEvent>* bossWaveEnd,
                IBossCloseUpWindow* closeUpWindow, engine::ISubscriber<UpgradesTabCollapsed>* tabCollapsed,
                GameSettingsModule* gameSettings);

    // (target x + offset x, offset y, target z + offset z): the target's own height is not used.
    engine::Vector3 GetTargetCameraPosition() const;
    void SetFov();
    void RotateCamera(engine::Vector2 swipe);
    void AutoRotateCamera();
    engine::Task<void> GetCloserToDeathBossAndBack(Enemy& enemyUnit, float normalSpeed);
    void OnBossWaveEnd(const BossWaveEndEvent& message);
    void OnUpgradesTabCollapsed(const UpgradesTabCollapsed& message);

    // The player whose ranges drive the field of view (found in the scene when not set).
    void SetPlayer(IPlayer* player) { _targetPlayer = player; }
    float Speed() const { return _speed; }
    float FieldOfView() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_cameraOffset", _cameraOffset);
        v("_speed", _speed);
        v("_decelerationSpeed", _decelerationSpeed);
        v("_target", _target);
        v("_baseCamera", _baseCamera);
        v("_minRange", _minRange);
        v("_maxRange", _maxRange);
        v("_minFov", _minFov);
        v("_minFovDeathBoss", _minFovDeathBoss);
        v("_maxFov", _maxFov);
        v("_rotationMultiplier", _rotationMultiplier);
        v("_yOffsetTabOpen", _yOffsetTabOpen);
        v("_yOffsetTabCollapsed", _yOffsetTabCollapsed);
        v("_autoRotationSpeed", _autoRotationSpeed);
        v("_autoRotationDelay", _autoRotationDelay);
    }

private:
    engine::Task<void> FindPlayer(engine::CancellationToken token);
    void SetFieldOfView(float degrees);
    void PlaceAtTarget();
    // Turns the camera and its follow offset about the target's vertical axis.
    void TurnAbout(const engine::Transform& target, float degrees);
    static float BurnDelayOnDeathOf(const Enemy& boss);

    InputProvider* _inputProvider = nullptr;
    IPlayer* _targetPlayer = nullptr;
    engine::Subscription _bossSubscription;
    engine::Subscription _tabSubscription;
    engine::ISubscriber<BossWaveEndEvent>* _bossWaveEnd = nullptr;
    engine::ISubscriber<UpgradesTabCollapsed>* _tabCollapsed = nullptr;
    IBossCloseUpWindow* _closeUpWindow = nullptr;
    float _rotationCurrentDelay = 0;
    GameSettingsModule* _gameSettings = nullptr;
    // The swipe relay cannot drop a listener; the listener checks this instead.
    std::shared_ptr<CameraMover*> _swipeTarget;
};

}  // namespace game
