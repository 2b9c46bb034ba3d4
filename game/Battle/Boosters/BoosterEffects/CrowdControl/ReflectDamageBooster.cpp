/*
 * Listens to its unit's health and answers a damage notice with a hit on the source, scaled by the
 * stack count. A reflected hit can raise another notice before the first has returned, so the
 * nesting depth is kept in one counter shared by all instances.
 */
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/ReflectDamageBooster.h"

#include <algorithm>

#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Reflections under way on the main thread, nested inside one another's damage notices.
int g_reflectionDepth = 0;

}  // namespace

ReflectDamageBooster::~ReflectDamageBooster() = default;

void ReflectDamageBooster::ChangeStackCount(float delta) {
    _stackCount += delta;
    const float maximum = EffectData().MaxStackCount();
    // With a maximum of 5, going from 4 by 3 gives 5; with a maximum of 0 or less there is no
    // ceiling and the count becomes 7.
    _stackCount = maximum > 0 ? std::clamp(_stackCount, 0.0f, maximum) : std::max(_stackCount, 0.0f);
}

void ReflectDamageBooster::Listen(Unit* unit) {
    // The old subscription goes first, so a repeated call never reflects one hit twice, and a unit
    // without health leaves none.
    _sub.Dispose();
    if (Health* health = unit ? unit->Health() : nullptr)
        _sub = health->OnTakeDamage.Subscribe([this](const DamageParams& damage) { OnTakeDamage(damage); });
}

void ReflectDamageBooster::OnTakeDamage(const DamageParams& damage) {
    Unit* attacker = damage.SourceUnit.Get();
    Unit* reflecting = damage.TargetUnit.Get();
    if (!attacker || !reflecting || attacker == reflecting || g_reflectionDepth >= MaxDepth) return;
    // Damage of 40 with ReflectedDamage 0.25 and 2 stacks sends back 20.
    const float value = damage.UnclampedDamage * EffectData().ReflectedDamage * _stackCount;
    if (value == 0) return;
    const ReflectDamageBoosterData& data = EffectData();
    ++g_reflectionDepth;
    try {
        attacker->GetDamage(value, 0, false, DamageType::Weapon, data.Id(), reflecting->UnitDamageTag(),
                            nullptr, engine::Ref<Unit>(reflecting), SourceSlot());
    } catch (...) {
        // The depth must come down on an exception too, or each one would use up a level for good.
        --g_reflectionDepth;
        throw;
    }
    --g_reflectionDepth;
    if (data.Vfx.empty()) return;
    // The attacker may have gone with the reflected damage.
    if (!damage.SourceUnit) return;
    if (ObjectPool* pool = attacker->Pool())
        pool->Get<engine::Transform>(data.Vfx, &attacker->BoosterEffectsTransform());
}

}  // namespace game
