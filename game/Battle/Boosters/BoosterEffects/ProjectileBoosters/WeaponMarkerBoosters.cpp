/*
 * Runs the pooled marker visual and the stacks of weapon boosters, and matches weapons by tag.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponMarkerBoosters.h"

#include <algorithm>
#include <cmath>

#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

int WeaponMarkerTimer::TimeLeft() const {
    // Rounds up, so 0.2 left still reads 1 and 0 appears once the time is spent.
    return static_cast<int>(std::ceil(_timeLeft));
}

void WeaponMarkerTimer::Show(Unit* unit, const std::string& effectTemplate) {
    if (_effect || effectTemplate.empty() || !unit) return;
    ObjectPool* pool = unit->Pool();
    if (!pool) return;
    // Remembered so that Hide, which gets no unit, can return the visual to the pool it came from.
    _pool = pool;
    _effect = engine::Ref<engine::Transform>(
        &pool->Get<engine::Transform>(effectTemplate, &unit->BoosterEffectsTransform()));
}

void WeaponMarkerTimer::Hide() {
    if (_effect && _pool) _pool->Release(_effect.Get());
    _effect = {};
}

void WeaponBooster::Reactivate(Unit* unit, bool) {
    _timer.Reset();
    _timer.Show(unit, EffectData().activateEffectTemplate);
    // At the maximum a reactivation still restarts the timer; just the count stays.
    if (_stackCount < EffectData().maxStackCount) ++_stackCount;
}

bool PierceBooster::AppliesTo(const BaseWeaponCharacteristics* weapon) const {
    const std::string& tag = EffectData().weaponTag;
    // An empty tag accepts a null weapon too, so this test comes before the null check.
    if (tag.empty()) return true;
    if (!weapon) return false;
    return std::find(weapon->weaponTags.begin(), weapon->weaponTags.end(), tag) != weapon->weaponTags.end();
}

}  // namespace game
