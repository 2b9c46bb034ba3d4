/*
 * Keeps a damage area and its visual effect in step, and passes hits reported by the hub on as
 * effects. Init comes first: it measures the ratio of effect scale to area size that every later
 * resize relies on, and it opens the subscription to the hub. Hiding is either immediate or a
 * timed sequence that a token source can cut short.
 */
#include "game/Battle/Weapons/DamageAreaTweaker.h"

#include "engine/async/Delay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Battle/Units/Unit.h"

namespace game {

DamageAreaTweaker::DamageAreaTweaker() = default;
DamageAreaTweaker::~DamageAreaTweaker() = default;

void DamageAreaTweaker::Awake() {
    if (_initOnAwake) Init();
}

// Called both by Init and by each replacement of the effects, so a list set before the definitions
// arrive is still linked when Init runs.
void DamageAreaTweaker::LinkEffects() {
    if (!_definitions) return;
    for (EffectToApply& entry : _effectsOnHit) entry.Link(*_definitions, GetObject().Name(), "_effectsOnHit");
}

void DamageAreaTweaker::SetEffectsOnHit(std::vector<EffectToApply> effects) {
    _effectsOnHit = std::move(effects);
    LinkEffects();
}

void DamageAreaTweaker::Init(engine::CancellationToken token) {
    _token = std::move(token);
    LinkEffects();
    // Only the x scale is read, and resizing writes one value to all three axes. Scale 3 at size 2
    // gives a ratio of 1.5, so a later size of 4 sets the scale to 6.
    const float scale = _vfxContainer ? _vfxContainer->GetTransform().LocalScale().x : 1.0f;
    const float size = _damageArea ? _damageArea->GetSize() : 0.0f;
    // An area of no size gives the effect no ratio to keep.
    _vfxSizeRatio = size != 0 ? scale / size : 1.0f;
    _currentAreaSize = size;
    // Dropping the earlier subscription lets Init run again without applying the effects twice per
    // hit.
    _dealDamageSubscription.Dispose();
    if (WeaponDamageAreaHub* hub = _weaponDamageAreaHub.Get()) {
        _dealDamageSubscription =
            hub->OnDealDamage.Subscribe([this](Unit& unit, float damage) { OnAreaDealDamage(unit, damage); });
    }
}

void DamageAreaTweaker::SetDamageAreaSize(float value) {
    _currentAreaSize = value;
    if (DamageArea* area = _damageArea.Get()) area->SetSize(value);
    if (engine::SceneObject* vfx = _vfxContainer.Get())
        vfx->GetTransform().SetLocalScale(engine::Vector3(1.0f) * _currentAreaSize * _vfxSizeRatio);
}

void DamageAreaTweaker::ChangeDamageAreaSize(float value) {
    SetDamageAreaSize(_currentAreaSize + value);
}

// Stays true during a soft switch-off, when the area is already off but its effect is still
// showing.
bool DamageAreaTweaker::IsActive() const {
    const DamageArea* area = _damageArea.Get();
    const engine::SceneObject* vfx = _vfxContainer.Get();
    return (area && area->GetObject().ActiveSelf()) || (vfx && vfx->ActiveSelf());
}

engine::Task<void> DamageAreaTweaker::SetActive(bool value, bool force) {
    // The area switches at once in every mode; only the visual effect can outlast it.
    if (DamageArea* area = _damageArea.Get()) area->GetObject().SetActive(value);
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (value && particles) particles->Play();
    // Without particles there is nothing to fade, so even a switch-off without force hides the
    // effect immediately.
    if (!particles || value || force) {
        if (engine::SceneObject* vfx = _vfxContainer.Get()) vfx->SetActive(value);
        co_return;
    }
    // Cancelling the earlier sequence keeps its timer from hiding the effect ahead of the new one.
    if (_effectCts) {
        _effectCts->Cancel();
        _effectCts->Dispose();
    }
    // Ends with the token Init gave and with this component: the waits below outlive neither.
    _effectCts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({_token, DestroyCancellationToken()}));
    const engine::CancellationToken token = _effectCts->Token();
    const bool lingered = co_await engine::Delay(_additionalVFXLifeTime, engine::DelayType::Scaled, token)
                              .SuppressCancellationThrow();
    if (!lingered || token.IsCancellationRequested()) co_return;
    // With a linger of 2 seconds and a decay of 1, the particles stop at 2 and the container is
    // hidden at 3.
    if (engine::ParticleSystem* lingering = _particleSystem.Get()) lingering->Stop();
    const bool faded =
        co_await engine::Delay(_vfxDecayTime, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!faded || token.IsCancellationRequested()) co_return;
    if (engine::SceneObject* vfx = _vfxContainer.Get()) vfx->SetActive(false);
}

void DamageAreaTweaker::OnDestroy() {
    _dealDamageSubscription.Dispose();
    if (_effectCts) _effectCts->Cancel();
}

// The amount of damage has no influence: each linked entry adds its own stacks on every hit, and
// unlinked ones are skipped.
void DamageAreaTweaker::OnAreaDealDamage(Unit& enemy, float damage) {
    (void)damage;
    for (const EffectToApply& entry : _effectsOnHit) {
        if (entry.Effect)
            enemy.AddEffect(entry.Effect.Get(), static_cast<float>(entry.Stacks), EquipType::None);
    }
}

}  // namespace game
