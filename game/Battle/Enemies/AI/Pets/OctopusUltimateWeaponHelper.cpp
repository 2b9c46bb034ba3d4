/*
 * Runs a row of growing damage areas, one per wave. Initialize pairs each wave's data with the
 * area at the same index, Fire switches the areas on in turn, and FixedUpdate widens the active
 * ones. A detached EndWaveAfter switches each area off, so a wave can outlast the pause before the
 * next. These waits share one token source per row, linked to the owner's token.
 */
#include "game/Battle/Enemies/AI/Pets/OctopusUltimateWeaponHelper.h"

#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"

namespace game {

void OctopusUltimateWeaponHelper::Initialize(std::vector<UltWeaponCharacteristicsData> weapons,
                                             engine::CancellationToken token, Unit& owner) {
    // Checked before a member changes, so a mismatch leaves an earlier binding as it was. The
    // loops below rely on it when they use one index for both lists.
    if (weapons.size() != _waveAreaTweakers.size())
        throw engine::ArgumentException("The octopus's ultimate has " + std::to_string(weapons.size()) +
                                        " waves for " + std::to_string(_waveAreaTweakers.size()) +
                                        " wave areas");
    _weapons = std::move(weapons);
    _token = std::move(token);
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        DamageAreaTweaker* wave = _waveAreaTweakers[i].Get();
        if (!wave) continue;
        wave->Init(_token);
        wave->SetEffectsOnHit(_weapons[i].EffectsToApply);
        if (WeaponDamageAreaHub* hub = wave->GetWeaponDamageAreaHub())
            hub->Initialize(_weapons[i].WeaponCharacteristics.Get(), _weapons[i].EquipType, &owner);
        wave->SetActive(false, true).Forget();
    }
    _isInitialized = true;
}

engine::Task<void> OctopusUltimateWeaponHelper::Fire() {
    if (!_isInitialized) {
        engine::Log::Error("Can't use without initialization");
        co_return;
    }
    if (_isFiring) {
        engine::Log::Error("Already firing a wave");
        co_return;
    }
    _isFiring = true;
    // An earlier row may be over while its last waves still wait in EndWaveAfter, as with a
    // lifetime of 3 and a final pause of 1. Cancelling stops those waits from switching off areas
    // of the new row.
    if (_currentWaveCts) _currentWaveCts->Cancel();
    _currentWaveCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({_token}));
    const engine::CancellationToken token = _currentWaveCts->Token();
    // The cancelled waits no longer switch their areas off, so that happens here, and each area
    // starts again from size 0.
    for (const engine::Ref<DamageAreaTweaker>& wave : _waveAreaTweakers) {
        if (!wave) continue;
        wave->SetDamageAreaSize(0);
        wave->SetActive(false, true).Forget();
    }
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        // Copied: a handler may end the owner, and this row with it.
        const UltWeaponCharacteristicsData weapon = _weapons[i];
        if (DamageAreaTweaker* wave = _waveAreaTweakers[i].Get()) {
            wave->SetActive(true, false).Forget();
            OnWaveFired.Invoke(weapon);
            // A handler may have ended the owner, so neither the area nor a member is touched
            // after a cancellation.
            if (token.IsCancellationRequested()) co_return;
            if (weapon.Lifetime > 0) {
                // Not awaited: with a lifetime of 3 and a pause of 1, the next wave starts while
                // this one has 2 seconds left.
                EndWaveAfter(*wave, weapon.Lifetime, token).Forget();
            } else {
                wave->SetActive(false, false).Forget();
            }
        }
        if (weapon.DelayToNext > 0) {
            const bool waited = co_await engine::Delay(weapon.DelayToNext, engine::DelayType::Scaled, token)
                                    .SuppressCancellationThrow();
            // Cancelled: the owner is gone, and this helper with it.
            if (!waited) co_return;
        }
    }
    _isFiring = false;
}

engine::Task<void> OctopusUltimateWeaponHelper::EndWaveAfter(DamageAreaTweaker& wave, float lifetime,
                                                             engine::CancellationToken token) {
    // The area may be destroyed during the wait, so it is looked up again through the Ref
    // afterwards.
    engine::Ref<DamageAreaTweaker> held(&wave);
    const bool waited =
        co_await engine::Delay(lifetime, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!waited) co_return;
    if (DamageAreaTweaker* alive = held.Get()) alive->SetActive(false, false).Forget();
}

void OctopusUltimateWeaponHelper::FixedUpdate() {
    if (!_isInitialized) return;
    const auto step = static_cast<float>(engine::Time::FixedDeltaTime());
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        DamageAreaTweaker* wave = _waveAreaTweakers[i].Get();
        // Speed is growth per second: a speed of 5 with a step of 0.02 adds 0.1 to the size.
        if (wave && wave->IsActive()) wave->ChangeDamageAreaSize(_weapons[i].Speed * step);
    }
}

void OctopusUltimateWeaponHelper::OnDestroy() {
    if (_currentWaveCts) _currentWaveCts->Cancel();
    _currentWaveCts.reset();
}

}  // namespace game
