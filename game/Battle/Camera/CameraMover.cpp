/*
 * Moves the battle camera toward a point offset from its target, a share of the way per physics
 * step. Start either snaps to a preset target or polls the scene for the player. Swipes and the
 * automatic turn both rotate the stored offset, so the follow step keeps the new angle. A boss's
 * death swaps the target and slows the speed, and a routine spread over frames zooms in, holds,
 * then restores both. Inject sets up the listeners and OnDestroy cuts them off.
 */
#include "game/Battle/Camera/CameraMover.h"

#include <algorithm>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRoutines.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Camera/IBossCloseUpWindow.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/InputProvider.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {
namespace {

constexpr float DefaultBurnDelay = 0.75f;

// The wait before a dead boss's body sinks; the default while enemies carry no burn settings.
template <class E>
float BurnDelayOf(const E& boss) {
    // The checks run at compile time, so this builds whether or not the enemy type has these
    // getters. A negative on-death delay means "not set" and falls through to the general one.
    if constexpr (requires { boss.BurnDelayOnDeath(); }) {
        const float onDeath = boss.BurnDelayOnDeath();
        if (onDeath >= 0) return onDeath;
    }
    if constexpr (requires { boss.BurnDelay(); }) {
        return boss.BurnDelay();
    } else {
        return DefaultBurnDelay;
    }
}

}  // namespace

void CameraMover::Inject(InputProvider* inputProvider, engine::ISubscriber<BossWaveEndEvent>* bossWaveEnd,
                         IBossCloseUpWindow* closeUpWindow,
                         engine::ISubscriber<UpgradesTabCollapsed>* tabCollapsed,
                         GameSettingsModule* gameSettings) {
    _inputProvider = inputProvider;
    _bossWaveEnd = bossWaveEnd;
    _closeUpWindow = closeUpWindow;
    _tabCollapsed = tabCollapsed;
    _gameSettings = gameSettings;
    if (_inputProvider) {
        // The swipe listener holds only a weak pointer to this token. Once the token is gone the
        // lock fails and later swipes do nothing, so the raw pointer inside is not used after
        // OnDestroy.
        _swipeTarget = std::make_shared<CameraMover*>(this);
        std::weak_ptr<CameraMover*> target = _swipeTarget;
        _inputProvider->SubscribeSwipe([target](engine::Vector2 swipe) {
            if (const std::shared_ptr<CameraMover*> mover = target.lock()) (*mover)->RotateCamera(swipe);
        });
    }
    if (_bossWaveEnd) {
        // Both message handlers capture this, so their subscriptions have to be disposed before
        // the component goes away.
        _bossSubscription = _bossWaveEnd->Subscribe([this](const BossWaveEndEvent& m) { OnBossWaveEnd(m); });
    }
    if (_tabCollapsed) {
        _tabSubscription =
            _tabCollapsed->Subscribe([this](const UpgradesTabCollapsed& m) { OnUpgradesTabCollapsed(m); });
    }
}

// With no target the origin stands in. For a target at (3, 1, 4) and the offset (0, 10, -10) the
// result is (3, 10, -6).
engine::Vector3 CameraMover::GetTargetCameraPosition() const {
    const engine::Transform* target = _target.Get();
    const engine::Vector3 at = target ? target->Position() : engine::Vector3(0, 0, 0);
    return engine::Vector3(at.x + _cameraOffset.x, _cameraOffset.y, at.z + _cameraOffset.z);
}

// A preset target skips the player search, so the player that drives the field of view then comes
// only from SetPlayer.
void CameraMover::Start() {
    if (_target.IsAlive()) {
        PlaceAtTarget();
        return;
    }
    engine::StartRoutine(*this,
                         [this](engine::CancellationToken token) { return FindPlayer(std::move(token)); });
}

engine::Task<void> CameraMover::FindPlayer(engine::CancellationToken token) {
    // The player may appear some frames after the camera, so the search repeats once a frame. It
    // also ends if something else sets a target meanwhile.
    while (!_target.IsAlive()) {
        if (auto* player = GetObject().GetScene().System().FindFirstObjectOfType<PlayerCore>()) {
            _targetPlayer = player;
            _target = player->GetTransform();
            PlaceAtTarget();
            SetFov();
            co_return;
        }
        co_await engine::NextFrame(token);
    }
}

// Jumps without easing, so the camera does not glide in from wherever the scene placed it.
void CameraMover::PlaceAtTarget() {
    GetTransform().SetPosition(GetTargetCameraPosition());
}

void CameraMover::FixedUpdate() {
    if (_target.IsAlive()) {
        // The share of the remaining distance covered in this step: speed 5 with a step of 0.02
        // gives 0.1. The clamp to 1 keeps a high speed from overshooting the target.
        const float share =
            std::clamp(_speed * static_cast<float>(engine::Time::FixedDeltaTime()), 0.0f, 1.0f);
        const engine::Vector3 from = GetTransform().Position();
        GetTransform().SetPosition(from + (GetTargetCameraPosition() - from) * share);
        if (_gameSettings && _gameSettings->IsCamRotationOn()) AutoRotateCamera();
    }
    // Repeated in each physics step so that a change of weapon or range shows up without an event.
    // A view already wider than the maximum is left alone.
    if (_targetPlayer && FieldOfView() <= _maxFov) SetFov();
}

float CameraMover::FieldOfView() const {
    const engine::Camera* camera = _baseCamera.Get();
    return camera ? camera->FieldOfView() : 0;
}

void CameraMover::SetFieldOfView(float degrees) {
    if (engine::Camera* camera = _baseCamera.Get()) camera->SetFieldOfView(degrees);
}

void CameraMover::SetFov() {
    if (!_targetPlayer) return;
    // Without a weapon the distance stays at the minimum range, which gives the narrowest view.
    float distance = _minRange;
    if (const std::optional<WeaponInfo> weapon = _targetPlayer->WeaponWithMaxRange();
        weapon && weapon->WeaponCharacteristics) {
        distance =
            _targetPlayer->Parameters().GetAttackDistance(weapon->WeaponCharacteristics, weapon->EquipType);
    }
    if (distance >= _maxRange) {
        SetFieldOfView(_maxFov);
        return;
    }
    // With the default fields a distance of 0.7 gives 40 + 0.7 * 20 / 2.8 = 45 degrees. Distances
    // from _maxRange up never reach this line; they take the maximum directly.
    const float fov = _minFov + (distance - _minRange) * (_maxFov - _minFov) / FovRangeDivisor;
    SetFieldOfView(std::clamp(fov, _minFov, _maxFov));
}

void CameraMover::AutoRotateCamera() {
    const auto step = static_cast<float>(engine::Time::FixedDeltaTime());
    // Set by a swipe, this pause holds the automatic turn back until it has run down.
    if (_rotationCurrentDelay > 0) {
        _rotationCurrentDelay -= step;
        return;
    }
    const engine::Transform* target = _target.Get();
    if (!target) return;
    // Divided by the time scale, so a sped-up game keeps the turn at its real-time pace.
    const auto scale = static_cast<float>(engine::Time::TimeScale());
    // The zero check avoids dividing by zero while the game is paused. At speed 10, step 0.02 and
    // scale 2 the turn is 0.1 degrees.
    const float degrees = scale == 0 || _autoRotationSpeed == 0 ? 0 : _autoRotationSpeed * step / scale;
    TurnAbout(*target, degrees);
}

void CameraMover::TurnAbout(const engine::Transform& target, float degrees) {
    GetTransform().RotateAround(target.Position(), engine::Axis::Up, degrees);
    // The follow offset turns with the camera: the camera circles its target and keeps looking at it,
    // instead of being pulled back to the unturned offset with its turned view.
    const engine::Vector3 turned = engine::AngleAxis(degrees, engine::Axis::Up) * _cameraOffset;
    // Only x and z are taken over, because the height belongs to the upgrades tab handler. Half a
    // turn makes (0, 10, -10) into (0, 10, 10).
    _cameraOffset.x = turned.x;
    _cameraOffset.z = turned.z;
}

void CameraMover::RotateCamera(engine::Vector2 swipe) {
    const engine::Transform* target = _target.Get();
    if (!target) return;
    // Each swipe restarts the full pause, so the automatic turn does not fight the player's hand.
    _rotationCurrentDelay = _autoRotationDelay;
    const float degrees = swipe.x * _rotationMultiplier * static_cast<float>(engine::Time::FixedDeltaTime());
    TurnAbout(*target, degrees);
}

void CameraMover::OnUpgradesTabCollapsed(const UpgradesTabCollapsed& message) {
    // Only the offset changes here; the camera eases to the new height over the following physics
    // steps.
    _cameraOffset.y = message.IsCollapsed ? _yOffsetTabCollapsed : _yOffsetTabOpen;
}

void CameraMover::OnBossWaveEnd(const BossWaveEndEvent& message) {
    if (!message.EnemyUnit) return;
    // Read before the next line overwrites it, since the routine needs the old speed to put back
    // at the end.
    const float normalSpeed = _speed;
    _speed = _decelerationSpeed;
    _target = message.EnemyUnit->GetTransform();
    // The cast is unchecked, so the unit in this event must really be an Enemy.
    GetCloserToDeathBossAndBack(static_cast<Enemy&>(*message.EnemyUnit), normalSpeed).Forget();
}

float CameraMover::BurnDelayOnDeathOf(const Enemy& boss) {
    return BurnDelayOf(boss);
}

// Runs three phases: zoom in for half the burn delay, hold for the other half, zoom out for the
// whole delay. With 0.75 seconds that is 0.375, 0.375 and 0.75, about 1.5 in total.
engine::Task<void> CameraMover::GetCloserToDeathBossAndBack(Enemy& enemyUnit, float normalSpeed) {
    const engine::CancellationToken token = DestroyCancellationToken();
    // The boss may be destroyed while the routine waits. The reference is asked again after the
    // zoom, and the burn delay is read now, before the first wait.
    engine::Ref<Enemy> boss(enemyUnit);
    const float start = FieldOfView();
    const float burnDelay = BurnDelayOnDeathOf(enemyUnit);
    const float half = burnDelay * 0.5f;
    float clock = 0;
    while (clock <= half) {
        // The loop body runs at least once even for a zero delay, so the share is then set to 1
        // rather than divided by zero.
        const float share = half > 0 ? std::clamp(clock / half, 0.0f, 1.0f) : 1.0f;
        SetFieldOfView(start + share * (_minFovDeathBoss - start));
        clock += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame(token);
    }
    if (_closeUpWindow) {
        if (Enemy* dead = boss.Get()) _closeUpWindow->Show(*dead);
    }
    clock = 0;
    while (clock <= half) {
        SetFieldOfView(_minFovDeathBoss);
        clock += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame(token);
    }
    // The target returns to the player before the zoom out, but the slow speed stays until the
    // view is back, so the way back is gentle too.
    if (_targetPlayer) _target = _targetPlayer->Transform();
    clock = 0;
    while (clock <= burnDelay) {
        const float share = burnDelay > 0 ? std::clamp(clock / burnDelay, 0.0f, 1.0f) : 1.0f;
        SetFieldOfView(_minFovDeathBoss + share * (start - _minFovDeathBoss));
        clock += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame(token);
    }
    _speed = normalSpeed;
    if (_closeUpWindow) _closeUpWindow->Close();
}

void CameraMover::OnDestroy() {
    // Dropping the token is what silences the swipe listener, which has no subscription to
    // dispose.
    _swipeTarget.reset();
    _bossSubscription.Dispose();
    _tabSubscription.Dispose();
}

}  // namespace game
