/*
 * Runs one use of a pooled area: Initialize records the hit and resets the counters, Update
 * applies the boosters and advances the time, and Stop hands the object back to the pool.
 * _initialized gates Update, so an area that is not in use does nothing. Process runs before the
 * time advances, which puts the first application at time zero.
 */
#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void BoosterApplyingAreaRadial::Initialize(Unit* owner, const engine::Vector3& position, EquipType sourceSlot,
                                           float damage, float critMultiplier, bool isCrit,
                                           const AreaData& data) {
    _owner = engine::Ref<Unit>(owner);
    _sourceSlot = sourceSlot;
    _isCrit = isCrit;
    _critMultiplier = critMultiplier;
    _data = &data;
    // Without a multiplier the area carries the hit's full damage; a multiplier of 0.5 turns a hit
    // of 40 into 20.
    _damage = data.AoeDamageMultiplier.Or(1.0f) * damage;
    // Placed before it is sized: sizing caches the area's bounds where it stands.
    GetTransform().SetPosition(position);
    if (DamageArea* area = _area.Get()) area->SetSize(data.FixedRadius);
    _applyCount = 0;
    _activeTime = 0;
    _reportedUnknownKind = false;
    _initialized = true;
    if (!data.VFX.empty() && _objectPool) {
        engine::Transform& vfx = _objectPool->Get<engine::Transform>(data.VFX, &GetTransform());
        if (data.ScaleVFXToFit) vfx.SetLocalScale(engine::Vector3(1, 1, 1) * data.FixedRadius);
        _vfx = engine::Ref<engine::Transform>(&vfx);
    }
}

void BoosterApplyingAreaRadial::Update() {
    if (!_initialized) return;
    Process();
    _activeTime += static_cast<float>(engine::Time::DeltaTime());
    // Checked after Process, so an application due in this frame still happens before the area
    // ends.
    if (_data && _activeTime > _data->AreaLifetime) Stop();
}

void BoosterApplyingAreaRadial::Process() {
    // Due times follow from the count: with a pause of 0.5 they are 0, 0.5 and 1.0 seconds. A late
    // frame does not shift the later ones; applications missed in a long frame are made up one per
    // update.
    if (!_data || _activeTime < _data->FixedPauseBetweenApplying * static_cast<float>(_applyCount)) return;
    Unit* owner = _owner.Get();
    DamageArea* area = _area.Get();
    if (owner && area && _enemiesContainer) {
        for (Unit* unit : _enemiesContainer->EnumerateTargetsByOwnerFaction(owner->Faction())) {
            if (!area->IsInArea(unit->Transform().Position(), 1)) continue;
            for (const auto& definition : _data->Boosters) {
                BoosterEffect* effect = unit->AddEffect(definition.Get(), static_cast<float>(_data->Stacks),
                                                        static_cast<float>(_data->StacksLimit),
                                                        _data->StackDuration, _sourceSlot);
                if (!effect) continue;
                auto* dot = dynamic_cast<DotConfigurableBooster*>(effect);
                if (!dot) {
                    // Once per area: thrown from the frame it would stop the area's count and lifetime.
                    if (!_reportedUnknownKind)
                        engine::Log::Error("The area of " + owner->GetObject().Name() +
                                           " applies only configurable damage over time, not " +
                                           effect->Data().Id());
                    _reportedUnknownKind = true;
                    continue;
                }
                // AddEffect is not given the damage, so the hit's values are handed over here on
                // each application.
                dot->SetParams(_damage, _isCrit, _critMultiplier);
            }
        }
    }
    // Counted even when the owner or the area is gone, so that missed time is not made up later.
    ++_applyCount;
}

void BoosterApplyingAreaRadial::Stop() {
    _activeTime = 0;
    _initialized = false;
    if (_objectPool) {
        // The visual was taken under this transform, so it goes back first; otherwise the area
        // would return to the pool still carrying it.
        if (_vfx) _objectPool->Release(_vfx.Get());
        _vfx = {};
        _objectPool->Release(this);
    }
}

}  // namespace game
