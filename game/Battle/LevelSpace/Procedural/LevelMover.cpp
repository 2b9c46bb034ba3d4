/*
 * Scrolls an object along a spline and reports the travelled progress and the current direction.
 * Start measures the path and subscribes to the player's target and to the first passed section.
 * From then on Update advances one running distance, counted in path lengths, and derives
 * position, progress and direction from it. Target changes ease the speed modifier that Update
 * multiplies in.
 */
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/render/SplineContainer.h"
#include "engine/tween/Tweens.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {
namespace {

// How far ahead on the path the travel direction is read.
constexpr float DirectionLookAhead = 0.05f;

}  // namespace

engine::Vector3 LevelMover::PathPosition(float t) const {
    const engine::SplineContainer* spline = _spline.Get();
    return spline ? spline->EvaluatePosition(t) : engine::Vector3(0, 0, 0);
}

void LevelMover::Start() {
    if (const engine::SplineContainer* spline = _spline.Get()) _splineLength = spline->CalculateLength();
    // The offset from the path's start to its end, by which each further lap is shifted so that it
    // begins where the last one ended.
    _splineEndsDirection = PathPosition(1) - PathPosition(0);
    if (PlayerCore* player = _player.Get()) {
        _targetChanged =
            player->OnTargetChanged.Subscribe([this](Unit* target) { ToggleSpeedAcceleration(target); });
    }
    _currentSettings = _withoutTargetSettings;
    _currentIsWithTarget = false;
    _currentSpeedModifierByTarget = _withoutTargetSettings.SpeedModifier;
    if (LevelSectionsSpawner* spawner = _sectionsSpawner.Get()) {
        _firstPassHandler = spawner->OnFirstSectionPassed.Add([this] { FirstSectionPassed(); });
    }
}

void LevelMover::ToggleSpeedAcceleration(Unit* target) {
    const bool withTarget = target != nullptr;
    // Only gaining or losing a target matters. Switching from one target to another leaves a
    // running ease alone.
    if (withTarget == _currentIsWithTarget) return;
    const SpeedSettings& settings = withTarget ? _withTargetSettings : _withoutTargetSettings;
    // The old tween has to stop first, or two of them would write the same modifier. The new one
    // starts from the value reached so far, so the speed does not jump.
    _speedModifierEasingTween.Kill();
    _speedModifierEasingTween =
        engine::TweenTo([this] { return _currentSpeedModifierByTarget; },
                        [this](float value) { _currentSpeedModifierByTarget = value; },
                        settings.SpeedModifier, settings.EasingDuration);
    _speedModifierEasingTween.SetEase(settings.Easing).SetLink(GetObject());
    _currentSettings = settings;
    _currentIsWithTarget = withTarget;
}

void LevelMover::FirstSectionPassed() {
    // Progress counts from the distance reached at this moment. The handler then removes itself,
    // as the start is taken only once.
    if (!_progressOffset) _progressOffset = _distancePercentage;
    if (LevelSectionsSpawner* spawner = _sectionsSpawner.Get())
        spawner->OnFirstSectionPassed.Remove(_firstPassHandler);
    _firstPassHandler = 0;
}

void LevelMover::Update() {
    // A path of no length cannot be travelled.
    if (_splineLength <= 0) return;
    float factor = 1;
    // The player's modifier slows the scroll only while there is a target: 0 keeps full speed, 1
    // halves it.
    if (_currentIsWithTarget) {
        if (PlayerCore* player = _player.Get())
            factor = 1 / (1 + player->Parameters().LevelScrollingSpeedModifier());
    }
    // Dividing by the length turns distance into a share of the path. With both factors at 1, a
    // speed of 5 over 0.1 seconds on a path of length 50 adds 0.01.
    _distancePercentage += factor * _currentSpeedModifierByTarget * _scrollingSpeed *
                           static_cast<float>(engine::Time::DeltaTime()) / _splineLength;
    // Splits the distance into finished laps and the place within the current one: 2.25 gives 2
    // laps and t = 0.25, so the object sits a quarter along the path, shifted by two end-to-end
    // offsets.
    const float whole = std::trunc(_distancePercentage);
    const float t = _distancePercentage - whole;
    if (_progressOffset) {
        // With an offset of 0.4 and a distance of 1.65, 1.25 laps are travelled and the progress
        // is 0.25.
        const float travelled = _distancePercentage - *_progressOffset;
        _progress.SetValue(travelled - std::trunc(travelled));
    }
    engine::Transform* toMove = _toMove.Get();
    if (toMove) toMove->SetPosition(PathPosition(t) + whole * _splineEndsDirection);
    if (_loopMode == LoopMode::Loop && _distancePercentage > 1) _distancePercentage = 0;
    _levelMoveDirection = PathPosition(t + DirectionLookAhead) - PathPosition(t);
    // A zero direction cannot define a rotation, so the object then keeps the one it has.
    if (_rotateByDirection && toMove && _levelMoveDirection != engine::Vector3(0, 0, 0)) {
        toMove->SetRotation(engine::LookRotation(_levelMoveDirection, toMove->Up()));
    }
}

void LevelMover::OnDestroy() {
    // The subscriptions and the tween call back into this object, so all of them are ended here.
    _targetChanged.Dispose();
    _speedModifierEasingTween.Kill();
    if (LevelSectionsSpawner* spawner = _sectionsSpawner.Get())
        spawner->OnFirstSectionPassed.Remove(_firstPassHandler);
}

}  // namespace game
