#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class EnemiesContainer;
class ObjectPool;
class Unit;

// A pooled ground area left by a bullet hit: for its lifetime it applies its boosters, every
// FixedPauseBetweenApplying seconds from its first frame on, to the hostile units inside its
// DamageArea, handing the configurable damage over time the hit's damage. Main thread only.
class BoosterApplyingAreaRadial : public engine::Component,
                                  public engine::Injectable<BoosterApplyingAreaRadial> {
public:
    static constexpr std::string_view TypeName = "BoosterApplyingAreaRadial";
    using AreaData = game::AreaData;

    engine::Ref<DamageArea> _area;

    void Inject(EnemiesContainer* enemiesContainer, ObjectPool* objectPool) {
        _enemiesContainer = enemiesContainer;
        _objectPool = objectPool;
    }

    // Starts the area at `position` for `data` (kept by reference: a definition's record).
    void Initialize(Unit* owner, const engine::Vector3& position, EquipType sourceSlot, float damage,
                    float critMultiplier, bool isCrit, const AreaData& data);
    bool Initialized() const { return _initialized; }
    int ApplyCount() const { return _applyCount; }

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_area", _area);
    }

private:
    void Process();
    void Stop();

    EnemiesContainer* _enemiesContainer = nullptr;
    ObjectPool* _objectPool = nullptr;
    engine::Ref<Unit> _owner;
    const AreaData* _data = nullptr;
    engine::Ref<engine::Transform> _vfx;
    EquipType _sourceSlot = EquipType::None;
    bool _initialized = false;
    bool _reportedUnknownKind = false;
    bool _isCrit = false;
    float _activeTime = 0;
    float _damage = 0;
    float _critMultiplier = 1;
    int _applyCount = 0;
};

}  // namespace game
