#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Utils/Event.h"

namespace game {

// A scene point where units of its tags appear. Enabled points are listed, in the order they were
// enabled, so that a random free point of a tag can be found in a ring and the empty points of a tag
// counted. Main thread only.
class SpawnPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpawnPoint";

    // The spawn effect last played here; the enemy placed on the point reads and writes it, so a point
    // never plays two at once.
    engine::Ref<engine::SceneObject> ActiveVFX;
    // The unit this point belongs to: when it dies the point moves out of the field.
    engine::Ref<IEnemy> enemy;

    // A random enabled point of the tag whose ground distance d from `fromPosition` has
    // minRadius² <= d² <= maxRadius², holding no unit unless allowTakenPoints; null when none.
    static SpawnPoint* RandomPointInRadius(EnemyTag tag, const engine::Vector3& fromPosition, float maxRadius,
                                           float minRadius, bool allowTakenPoints);
    // Enabled points carrying the tag and holding no unit.
    static std::int32_t GetEmptyPointsCount(EnemyTag tag);
    static std::span<SpawnPoint* const> All() { return AllPoints; }

    std::span<const EnemyTag> Tags() const { return _tags; }
    void SetTags(std::vector<EnemyTag> tags) { _tags = std::move(tags); }
    bool HasTag(EnemyTag tag) const;

    void AddEnemy(IEnemy& unit);
    void RemoveEnemy(IEnemy& unit);
    void RemoveAllEnemies() { _enemies.clear(); }
    std::int32_t EnemiesCount() const { return static_cast<std::int32_t>(_enemies.size()); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_spawnArea", _spawnArea);
        v("_tags", _tags);
        v("ActiveVFX", ActiveVFX);
        v("enemy", enemy);
    }

private:
    static inline std::vector<SpawnPoint*> AllPoints;
    static inline std::vector<SpawnPoint*> cache;

    engine::Ref<engine::SceneObject> _spawnArea;
    std::vector<EnemyTag> _tags;
    std::vector<IEnemy*> _enemies;
    Event<IEnemy&>::Subscription _ownerDeath;
};

}  // namespace game
