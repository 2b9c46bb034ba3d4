/*
 * Keeps a shared registry of enabled spawn points and answers queries over it. OnEnable adds a
 * point and OnDisable removes it, so both queries see enabled points only. Occupancy is the length
 * of the enemy list that AddEnemy and RemoveEnemy keep by address. Start ties the point to its
 * owner's death, and OnDestroy drops that subscription because its handler captures the point.
 */
#include "game/Battle/Units/SpawnPoint.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

namespace {
// Where a point whose unit died is put: away from every spawn ring of the field.
constexpr engine::Vector3 kParkedPosition{-20.0f, -20.0f, -20.0f};
}  // namespace

SpawnPoint* SpawnPoint::RandomPointInRadius(EnemyTag tag, const engine::Vector3& fromPosition,
                                            float maxRadius, float minRadius, bool allowTakenPoints) {
    cache.clear();
    // Squared values spare a square root, and height is left out: with radii 5 and 2, an offset of
    // dx 3 and dz 4 gives 25, which lies within 4 to 25 and passes.
    const float maxSq = maxRadius * maxRadius;
    const float minSq = minRadius * minRadius;
    for (SpawnPoint* point : AllPoints) {
        const engine::Vector3 p = point->GetTransform().Position();
        const float dx = p.x - fromPosition.x;
        const float dz = p.z - fromPosition.z;
        const float d2 = dx * dx + dz * dz;
        if (d2 > maxSq || d2 < minSq) continue;
        if (!point->HasTag(tag)) continue;
        if (!allowTakenPoints && point->EnemiesCount() > 0) continue;
        cache.push_back(point);
    }
    if (cache.empty()) return nullptr;
    return cache[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(cache.size())))];
}

std::int32_t SpawnPoint::GetEmptyPointsCount(EnemyTag tag) {
    return static_cast<std::int32_t>(std::ranges::count_if(
        AllPoints, [tag](const SpawnPoint* p) { return p->HasTag(tag) && p->EnemiesCount() == 0; }));
}

bool SpawnPoint::HasTag(EnemyTag tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

void SpawnPoint::AddEnemy(IEnemy& unit) {
    _enemies.push_back(&unit);
}

void SpawnPoint::RemoveEnemy(IEnemy& unit) {
    // Erases one entry at most, so a unit added twice must be removed twice; an unknown unit
    // changes nothing.
    if (const auto it = std::ranges::find(_enemies, &unit); it != _enemies.end()) _enemies.erase(it);
}

void SpawnPoint::Start() {
    if (engine::SceneObject* area = _spawnArea.Get()) area->SetActive(false);
    // Without an owner the point never parks itself.
    if (IEnemy* owner = enemy.Get()) {
        _ownerDeath =
            owner->OnDead.Subscribe([this](IEnemy&) { GetTransform().SetPosition(kParkedPosition); });
    }
}

void SpawnPoint::OnEnable() {
    AllPoints.push_back(this);
}

void SpawnPoint::OnDisable() {
    std::erase(AllPoints, this);
}

void SpawnPoint::OnDestroy() {
    _ownerDeath.Dispose();
}

}  // namespace game
