#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"

namespace engine {
class BeamVisual;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BoosterEffectsApplier;
class LaserWeaponCharacteristic;

// A beam held ahead of the attack point for laserTime (or until stopped): each tick it damages every
// hostile unit whose body touches the beam's rectangle on the ground plane; the first obstacle or
// hostile collider in its way cuts it short. The weapon awaits the whole beam.
class LaserWeaponAttack final : public WeaponAttackBehaviour {
public:
    LaserWeaponAttack(UnitParameters& unitParameters, engine::Transform* attackPoint,
                      const LaserWeaponCharacteristic& s, Unit* ownerUnit, std::string source,
                      BoosterEffectsApplier* b, bool isMain, ObjectPool* pool, EquipType weaponSlot);

    // Lasers take no skins.
    void TryApplySkin(const WeaponSkinData& skin) override { (void)skin; }
    engine::Task<void> Attack(Unit* target) override;
    // Ends the running beam at its next tick.
    void StopAttack(bool force) override;

    // Lays the beam from `start` along `forward` (both on the ground plane) with `length`.
    void SetBeam(const engine::Vector2& start, const engine::Vector2& forward, float length);
    // Whether a circle of `targetRadius` at `point` touches the beam. A centre outside the corners'
    // bounding box never does, even when the circle overlaps the beam.
    bool IsInLaser(const engine::Vector2& point, float targetRadius) const;
    bool CheckIntersections(const engine::Vector2& point, float targetRadius) const;
    // Whether the circle touches the infinite line through a and b.
    static bool CircleLineIntersect(const engine::Vector2& pointA, const engine::Vector2& pointB,
                                    const engine::Vector2& circlePoint, float circleRadius);

    float CurrentLength() const { return _currentLength; }
    bool IsAttack() const { return _isAttack; }

private:
    void Tick(float damage);

    const LaserWeaponCharacteristic& _laserWeaponCharacteristic;
    BoosterEffectsApplier* _boosterEffects;
    engine::Transform* _attackPoint;
    engine::LayerMask _currentMask;
    bool _isAttack = false;
    engine::Vector2 _currStart{0.0f};
    float _currentLength = 0;
    engine::Ref<engine::SceneObject> _effect;
    engine::Ref<engine::BeamVisual> _beamVisual;
    float _laserTime = 0;
    std::array<engine::Vector2, 4> points{};
};

}  // namespace game
