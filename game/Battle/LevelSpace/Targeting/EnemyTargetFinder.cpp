/*
 * Finds a unit whose body is reached from a point, measuring on the ground plane and ignoring
 * height. A request from the enemy faction tests the player alone; other requests scan the targets
 * that the container lists for that faction and take the nearest. The last question and its answer
 * are kept, so repeating it within a frame costs no search.
 */
#include "game/Battle/LevelSpace/Targeting/EnemyTargetFinder.h"

#include <limits>

#include "engine/core/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

namespace {
float GroundDistanceSq(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}
}  // namespace

IPlayer& EnemyTargetFinder::Player() {
    return _player.Value();
}

Unit* EnemyTargetFinder::TryGetUnitInRangeAtPoint(Faction ownerFaction, const engine::Vector3& point,
                                                  float range) {
    const std::int64_t frame = _loop.Time().frameCount;
    // The frame's answer holds only for the same question: another point or range may reach another unit.
    if (frame == _lastFrameChecked && ownerFaction == _lastFaction && point == _lastPoint &&
        range == _lastRange)
        return _result;
    // Cleared before the search, so an early return leaves null as the frame's remembered answer.
    _result = nullptr;
    _lastFrameChecked = frame;
    _lastFaction = ownerFaction;
    _lastPoint = point;
    _lastRange = range;
    if (ownerFaction == Faction::Enemy) {
        auto* player = _player.GetValue<PlayerBase>();
        if (player == nullptr || !player->IsAlive() || !player->IsCanBeTarget()) return nullptr;
        const engine::Transform* hit = player->HitPoint();
        const engine::Vector3 at = hit != nullptr ? hit->Position() : player->GetTransform().Position();
        // The target's size extends the range: size 0.5 and range 2 reach 2.5, so a squared
        // distance below 6.25 hits and exactly 6.25 misses.
        const float reach = player->Size() + range;
        if (GroundDistanceSq(point, at) < reach * reach) _result = player;
        return _result;
    }
    float best = std::numeric_limits<float>::max();
    for (Unit* unit : _enemiesContainer.EnumerateTargetsByOwnerFaction(ownerFaction)) {
        if (!unit->IsActiveAndEnabled() || !unit->IsCanBeTarget()) continue;
        // Units that are not an Enemy have no such tag to check and stay eligible.
        if (const auto* enemy = dynamic_cast<const Enemy*>(unit);
            enemy != nullptr && enemy->Tag() == EnemyTag::Untargetable)
            continue;
        const float d2 = GroundDistanceSq(point, unit->GetTransform().Position());
        const float reach = unit->Size() + range;
        // Nearness goes by centre distance, while reach adds each unit's own size; a big unit in
        // reach still loses to a small one whose centre is closer.
        if (d2 < best && d2 < reach * reach) {
            best = d2;
            _result = unit;
        }
    }
    return _result;
}

}  // namespace game
