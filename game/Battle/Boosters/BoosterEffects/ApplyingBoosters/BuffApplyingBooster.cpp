/*
 * Hands boosters to the units around an enemy on every tick until the timer runs out or the buffer
 * parameters are gone. Reactivate refills the timer and takes a pooled visual, Tick fits the
 * visual to the current radius and passes each entry to the applier, and Stop gives the visual
 * back.
 */
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BuffApplyingBooster.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// The applier is optional: without one, Tick still runs the timer and the visual but hands out
// nothing.
BuffApplyingBooster::BuffApplyingBooster(const BuffApplyingBoosterData& data, Unit* unit,
                                         engine::Container& resolver, ILocksResolver& locksResolver)
    : EnemyProgressionBoosterBase(data, unit, resolver, locksResolver),
      _effectsApplier(resolver.TryResolve<BoosterEffectsApplier>()) {}

BuffApplyingBooster::~BuffApplyingBooster() = default;

int BuffApplyingBooster::TimeLeft() const {
    // Rounded up, so 2.1 seconds left read as 3.
    return static_cast<int>(std::ceil(_timeLeft));
}

float BuffApplyingBooster::NormalizedTime() const {
    return HasTime() ? _timeLeft / EffectData().time : 1.0f;
}

const BufferEnemyProgressionParameters* BuffApplyingBooster::Buffer() const {
    // Null when the extra parameters are absent or of another type, which Tick takes as the end of
    // the effect.
    return dynamic_cast<const BufferEnemyProgressionParameters*>(GetExtraParameters());
}

void BuffApplyingBooster::Activate(Unit* unit) {
    if (CanApply()) Reactivate(unit, false);
}

void BuffApplyingBooster::Reactivate(Unit*, bool) {
    _timeLeft = EffectData().time;
    // The timer is refilled before this test, so a repeated call restarts the time while keeping
    // the visual already shown.
    if (_effect || EffectData().bufferVfx.empty()) return;
    ObjectPool* pool = Resolver().TryResolve<ObjectPool>();
    if (!pool) return;
    engine::Transform& effect = pool->Get<engine::Transform>(EffectData().bufferVfx, &Enemy().Transform());
    if (const BufferEnemyProgressionParameters* buffer = Buffer())
        effect.SetLocalScale(engine::Vector3(1, 1, 1) * buffer->Radius);
    _effect = &effect;
}

bool BuffApplyingBooster::Tick(Unit*, float deltaTime) {
    const BufferEnemyProgressionParameters* buffer = Buffer();
    if (!buffer) return false;
    if (engine::Transform* effect = _effect.Get())
        effect->SetLocalScale(engine::Vector3(1, 1, 1) * buffer->Radius);
    if (_effectsApplier) {
        game::IEnemy& enemy = Enemy();
        const engine::Vector3 position = enemy.Transform().Position();
        for (const BoostersForTargets& entry : EffectData().boosters)
            _effectsApplier->Process(entry.target, position, &enemy, buffer->Radius, entry.boosters,
                                     buffer->HpPct);
    }
    _timeLeft -= deltaTime;
    // Exactly 0 still counts as running: a time of 1 with ticks of 0.5 goes 0.5, 0, -0.5 and ends
    // on the third.
    return !HasTime() || _timeLeft >= 0;
}

void BuffApplyingBooster::Stop(Unit*) {
    engine::Transform* effect = _effect.Get();
    _effect.Reset();
    if (!effect) return;
    if (ObjectPool* pool = Resolver().TryResolve<ObjectPool>())
        pool->Release(effect);
    else
        engine::Destroy(effect->GetObject());
}

void BuffApplyingBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    EnemyProgressionBoosterBase::OnScopeChanged(unit, resolver);
    // The applier comes from the scope's container, so it is looked up again in the new one; it
    // may become null.
    _effectsApplier = resolver.TryResolve<BoosterEffectsApplier>();
}

}  // namespace game
