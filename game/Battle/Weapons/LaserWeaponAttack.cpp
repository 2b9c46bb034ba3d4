/*
 * Runs a beam as a loop of damage ticks until its time is up, it is stopped, or its owner dies.
 * Each tick reads the attack point, shortens the beam at the first thing a ray hits, lays it out
 * as a rectangle on the x/z plane and damages the units that overlap it. The rectangle, start and
 * length are members, and the overlap tests read them, so SetBeam must run before IsInLaser. The
 * effect object is taken from the pool once and then only shown and hidden.
 */
#include "game/Battle/Weapons/LaserWeaponAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/BeamVisual.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Treats very short vectors as zero to avoid dividing by a length near 0.
engine::Vector2 NormalizedOrZero(const engine::Vector2& v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? engine::Vector2(0.0f) : v / length;
}

bool OwnerHasHealth(Unit* owner) {
    return owner && owner->Health() && owner->Health()->Value() > 0;
}

}  // namespace

LaserWeaponAttack::LaserWeaponAttack(UnitParameters& unitParameters, engine::Transform* attackPoint,
                                     const LaserWeaponCharacteristic& s, Unit* ownerUnit, std::string source,
                                     BoosterEffectsApplier* b, bool isMain, ObjectPool* pool,
                                     EquipType weaponSlot)
    : WeaponAttackBehaviour(unitParameters, ownerUnit, std::move(source), s, isMain, pool, weaponSlot),
      _laserWeaponCharacteristic(s),
      _boosterEffects(b),
      _attackPoint(attackPoint) {}

// Hides the beam at once, but the loop in Attack notices the cleared flag only after its current
// wait; no further tick follows. The force argument makes no difference.
void LaserWeaponAttack::StopAttack(bool force) {
    (void)force;
    _isAttack = false;
    if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

// Stores the corners as near pair, then far pair. Start (0, 0), forward (0, 1), length 10 and
// width 2 give side (-1, 0) and the corners (1, 0), (-1, 0), (1, 10), (-1, 10).
void LaserWeaponAttack::SetBeam(const engine::Vector2& start, const engine::Vector2& forward, float length) {
    _currStart = start;
    _currentLength = length;
    const engine::Vector2 side = NormalizedOrZero({-forward.y, forward.x});
    const float h = _laserWeaponCharacteristic.laserWidth * 0.5f;
    const engine::Vector2 end = start + forward * length;
    points = {start - side * h, start + side * h, end - side * h, end + side * h};
}

// Puts the line A + t * d into the circle's equation and looks at the discriminant of the
// quadratic in t; zero means the line just touches. For A (0, 0), B (2, 0), centre (1, 1) and
// radius 1, b is -4 and the result is 16 - 16 = 0, so it counts as a hit.
bool LaserWeaponAttack::CircleLineIntersect(const engine::Vector2& pointA, const engine::Vector2& pointB,
                                            const engine::Vector2& circlePoint, float circleRadius) {
    const engine::Vector2 d = pointB - pointA;
    const engine::Vector2 f = pointA - circlePoint;
    const float b = 2 * glm::dot(d, f);
    const float discriminant = b * b - 4 * glm::dot(d, d) * (glm::dot(f, f) - circleRadius * circleRadius);
    return discriminant >= 0;
}

// Corners 0-2 and 1-3 are the long sides, 2-3 is the far end and 0-1 the near end; these pairs
// depend on the order in which SetBeam stores them.
bool LaserWeaponAttack::CheckIntersections(const engine::Vector2& point, float targetRadius) const {
    return CircleLineIntersect(points[0], points[2], point, targetRadius) ||
           CircleLineIntersect(points[1], points[3], point, targetRadius) ||
           CircleLineIntersect(points[2], points[3], point, targetRadius) ||
           CircleLineIntersect(points[0], points[1], point, targetRadius);
}

bool LaserWeaponAttack::IsInLaser(const engine::Vector2& point, float targetRadius) const {
    // Cheap rejection first: with a length of 10 and a radius of 0.5, a unit more than 10.5 from
    // the start is out.
    if (glm::length(point - _currStart) > _currentLength + targetRadius) return false;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const engine::Vector2& corner : points) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    if (point.x < minX || point.x > maxX || point.y < minY || point.y > maxY) return false;
    // Even-odd crossing test over the rectangle 0, 1, 3, 2.
    const std::array<engine::Vector2, 4> polygon = {points[0], points[1], points[3], points[2]};
    // Flips for each edge crossed to the right of the point, so an odd number means inside. In the
    // beam from (1, 0) to (-1, 10), the point (0, 5) crosses only the side at x = 1. Horizontal
    // edges fail the first comparison, which also keeps the division away from zero. The corners
    // are reordered because 0, 1, 2, 3 would trace a shape that crosses itself.
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vector2& a = polygon[i];
        const engine::Vector2& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    if (inside) return true;
    return CheckIntersections(point, targetRadius);
}

// The damage comes from Attack and is the same for every tick of one beam, while position,
// direction and length are taken afresh each time.
void LaserWeaponAttack::Tick(float damage) {
    const engine::Vector3 pos = _attackPoint->Position();
    const engine::Vector3 f = _attackPoint->Forward();
    // Drops the height so that the ray runs level; an attack point facing straight up or down
    // yields a zero direction.
    engine::Vector3 fh(f.x, 0, f.z);
    const float flat = glm::length(fh);
    fh = flat <= 1e-5f ? engine::Vector3(0.0f) : fh / flat;
    const engine::Vector3 origin =
        pos + engine::Vector3(f.x, 0, f.z) * _laserWeaponCharacteristic.laserCalculationPositionOffSet;
    float length = _laserWeaponCharacteristic.laserLength;
    engine::RaycastHit hit;
    // The beam ends half a unit beyond the hit: a hit at 6.2 gives 6.7. Without a hit or a physics
    // world it keeps its full length.
    if (_physics && _physics->Raycast(origin, fh, hit, length, _currentMask, engine::TriggerQuery::Collide))
        length = hit.distance + 0.5f;
    SetBeam({origin.x, origin.z}, {f.x, f.z}, length);
    if (engine::BeamVisual* beam = _beamVisual.Get()) beam->SetBeamLength(_currentLength);
    Unit* unit = Owner();
    EnemiesContainer* container = _boosterEffects ? _boosterEffects->EnemiesContainer() : nullptr;
    // The visible beam has been updated by now, so a missing owner or container costs only the
    // damage.
    if (!unit || !container) return;
    // The beam is tested before a unit's life: most of the crowd is outside it.
    auto inBeam = [this](Unit& target) {
        const engine::Vector3 at = ProjectileTargetSelector::HitPointOf(target).Position();
        return IsInLaser({at.x, at.z}, target.ColliderRadius());
    };
    for (Unit* target : container->EnumerateTargetsByOwnerFaction(unit->Faction(), inBeam)) {
        // Every target starts from the tick's damage and gets its own critical decision.
        float d = damage;
        const bool critical = CheckCritical(d);
        const bool ok =
            target->GetDamage(d, _laserWeaponCharacteristic.knockBackForce, critical, DamageType::Weapon,
                              _laserWeaponCharacteristic.AssetName(), unit->UnitDamageTag(),
                              &_laserWeaponCharacteristic, engine::Ref<Unit>(unit), WeaponSlot());
        // Weapon boosters run only for hits that the target reports as taken.
        if (ok && _boosterEffects)
            parameters.ProcessWeaponBoosters(&_laserWeaponCharacteristic, *_boosterEffects,
                                             target->GetTransform().Position(), target, IsMain(), critical);
    }
}

engine::Task<void> LaserWeaponAttack::Attack(Unit* target) {
    (void)target;
    _laserTime = 0;
    _isAttack = true;
    Unit* unit = Owner();
    if (!unit) co_return;
    if (_layers) _currentMask = _layers->GetMaskForFaction(unit->Faction());
    // An effect obtained by an earlier attack is reused; the pool is asked only when none is held.
    if (!_effect.Get() && !_laserWeaponCharacteristic.effect.empty() && Pool()) {
        _effect = engine::Ref<engine::SceneObject>(
            &Pool()->Get<engine::Transform>(_laserWeaponCharacteristic.effect, _attackPoint).GetObject());
    }
    const engine::CancellationToken token = unit->DestroyCancellationToken();
    if (engine::SceneObject* effect = _effect.Get()) {
        effect->SetActive(true);
        _beamVisual = engine::Ref<engine::BeamVisual>(effect->GetComponent<engine::BeamVisual>());
        // Gives the effect a frame after activation before the first tick; the owner's destruction
        // in that frame ends the attack.
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    const float damage = parameters.GetDamage(&_laserWeaponCharacteristic, WeaponSlot());
    // A negative laserTime sets no limit, so the beam lasts until StopAttack or the owner's death.
    // With laserTime 1 and a tick of 0.25, ticks fall at 0, 0.25, 0.5 and 0.75, and the loop ends
    // at 1.
    while (_isAttack &&
           (_laserWeaponCharacteristic.laserTime < 0 || _laserWeaponCharacteristic.laserTime > _laserTime) &&
           OwnerHasHealth(Owner()) && !token.IsCancellationRequested()) {
        Tick(damage);
        const bool ticked = co_await engine::Delay(_laserWeaponCharacteristic.attackTickTime,
                                                   engine::DelayType::Scaled, token)
                                .SuppressCancellationThrow();
        if (!ticked) co_return;
        // Adds the nominal tick length, not measured time, so the number of ticks does not depend
        // on frame rate.
        _laserTime += _laserWeaponCharacteristic.attackTickTime;
    }
    // Reached when the loop condition fails; after StopAttack this merely repeats what it already
    // did.
    _isAttack = false;
    if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

}  // namespace game
