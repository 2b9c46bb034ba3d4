#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"

namespace game {

// A weapon hub that hits each unit once until its record expires: after a delay, once the unit has
// left the areas, or both.
class WeaponDamageAreaWithHitCheck : public WeaponDamageAreaHub {
public:
    static constexpr std::string_view TypeName = "WeaponDamageAreaWithHitCheck";

    enum class CheckType : std::int32_t { ByTime = 0, ByAreaCollision = 1, ByTimeAndAreaCollision = 2 };

    struct DamagedEnemy {
        // Game time of the hit.
        float TimeStamp = 0;
        engine::Ref<game::Unit> Unit;
    };

    // From now on the hub deals `overrideDamage` (never critical); a size above 0 resizes every area.
    void HardOverrideParameters(float overrideDamage, float overrideSize);
    void ForceClearDamagedUnits() { _damagedUnits.clear(); }
    const std::vector<DamagedEnemy>& DamagedUnits() const { return _damagedUnits; }

    float GetDamage(bool& crit) override;
    // Drops the records whose rule no longer holds, after every frame's updates.
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        WeaponDamageAreaHub::Visit(v);
        v("_delayBetweenAttacksTaken", _delayBetweenAttacksTaken);
        v("_checkType", _checkType);
    }

protected:
    bool TryDamageUnit(Unit& unit, DamageArea& area, const engine::Vector3& pos) override;

private:
    bool HasRecord(const Unit& unit) const;
    bool InAnyArea(Unit& unit) const;
    bool Keeps(const DamagedEnemy& record, float now) const;

    float _delayBetweenAttacksTaken = 0.25f;
    CheckType _checkType = CheckType::ByTime;
    std::vector<DamagedEnemy> _damagedUnits;
    float _overrideDamage = -1;
};
ENGINE_ENUM_NAMES(WeaponDamageAreaWithHitCheck::CheckType, ByTime, ByAreaCollision, ByTimeAndAreaCollision)

}  // namespace game
