/*
 * StartShaking arms a countdown of shakes that Update works through, one random offset at a time,
 * until none are left.
 */
#include "game/Utils/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace game {

void CameraShake::StartShaking() {
    _shakingActive = true;
    _shakesLeft = ShakesCount;
    _currentShakeStrength = ShakesStrength;
    // Counts the delay as already elapsed, so the first shake does not wait for it.
    _timeSinceLastShake = DelayBetweenShakes;
}

void CameraShake::Update() {
    if (!_shakingActive) return;
    _timeSinceLastShake += static_cast<float>(engine::Time::DeltaTime());
    if (_timeSinceLastShake < DelayBetweenShakes) return;
    // Time past the delay is dropped, not carried over: a delay of 0.05 with frames of 0.04 shakes
    // every 0.08 seconds.
    _timeSinceLastShake = 0;
    const float strength = _currentShakeStrength;
    const float x = engine::Random::Range(-strength, strength);
    const float z = engine::Random::Range(-strength, strength);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3(x, 0.0f, z));
    --_shakesLeft;
    _currentShakeStrength -= StrengthDrop;
    if (_shakesLeft <= 0) _shakingActive = false;
}

}  // namespace game
