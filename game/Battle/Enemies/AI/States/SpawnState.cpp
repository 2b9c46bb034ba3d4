/*
 * Does its spawning inside one EnterAndGetNext call, first minions, then objects, each with its
 * own count, name list and radius. For a minion the template is loaded by name, a place found, and
 * a copy made, placed, initialised and filed. A count of zero or an empty list skips that half
 * without affecting the other.
 */
#include "game/Battle/Enemies/AI/States/SpawnState.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/random/Random.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace game {

engine::Vector3 SpawnState::RandomNavigablePoint(float radius) const {
    // The disc lies in the x-z plane, so offset.y goes to z: an enemy at (4, 2, 1) with offset (3,
    // -1) gives (7, 0, 0).
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * radius;
    const engine::Vector3 at = _e.Transform().Position();
    const engine::Vector3 point(at.x + offset.x, 0, at.z + offset.y);
    auto* navigation = _r.TryResolve<engine::NavigationSystem>();
    // Without a navigation system, or a valid node, the raw point is used.
    if (!navigation) return point;
    const engine::NearestNode nearest = navigation->GetNearest(point);
    return nearest.IsValid() ? nearest.position : point;
}

FSMEntity* SpawnState::EnterAndGetNext(FSMEntity*) {
    auto& prototypes = _r.Resolve<IPrototypeProvider>();
    if (_data.Count > 0 && !_data.ToSpawn.empty()) {
        for (std::int32_t i = 0; i < _data.Count; ++i) {
            // Each turn draws anew, so a name can come up more than once.
            const std::string& name = _data.ToSpawn[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<std::int32_t>(_data.ToSpawn.size())))];
            const bool atPoints = _data.SpawnMode == SpawnStateData::Mode::Spawnpoints;
            // Checked before the template is loaded, and only when there is a minion to spawn.
            if (!atPoints && _data.SpawnMode != SpawnStateData::Mode::Navmesh)
                throw engine::ArgumentOutOfRangeException(
                    "Specified argument was out of the range of valid values. (Parameter 'SpawnMode')");
            engine::SceneObject* prototype = prototypes.LoadPrototype(name, engine::TypeIdOf<Enemy>());
            // A template without an Enemy ends the whole call by throwing; minions from earlier
            // turns stay.
            auto* template_ = prototype ? prototype->GetComponent<Enemy>() : nullptr;
            if (!template_)
                throw engine::InvalidOperationException("The spawn node's template " + name + " is no enemy");
            // Stays null in Navmesh mode, and Initialize is given that null.
            SpawnPoint* point = nullptr;
            engine::Vector3 position;
            if (atPoints) {
                // A miss uses up its turn: Count 3 with one miss makes two minions.
                point = SpawnPoint::RandomPointInRadius(template_->Tag(), _e.Transform().Position(),
                                                        _data.RadiusToSpawn, 0, true);
                // No point of the minion's tag in reach: this one is not called.
                if (!point) continue;
                position = point->GetTransform().Position();
            } else {
                position = RandomNavigablePoint(_data.RadiusToSpawn);
            }
            Enemy& minion = engine::Instantiate(_r, *template_);
            // Placed before Initialize and filed after it, so the container gets a minion already
            // set up.
            minion.Transform().SetPosition(position);
            minion.Transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
            minion.Initialize(point, {}, EnemyBoosterData{});
            _enemiesContainer.TryAddEnemy(minion);
        }
    }
    if (_data.CountObjects > 0 && !_data.ToSpawnObjects.empty()) {
        for (std::int32_t i = 0; i < _data.CountObjects; ++i) {
            const std::string& name = _data.ToSpawnObjects[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<std::int32_t>(_data.ToSpawnObjects.size())))];
            _e.SpawnObject(name, RandomNavigablePoint(_data.RadiusToSpawnObjects));
        }
    }
    return FirstNext();
}

}  // namespace game
