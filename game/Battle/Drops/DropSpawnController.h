#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/Ref.h"
#include "game/Utils/SpanObserver.h"

namespace engine {
class Container;
class PhysicsWorld;
class SceneObject;
}  // namespace engine

namespace game {

class DropData;
class DropSpawnSettings;
class IEnemy;
class GameResourceBase;
class IDefinitionsProvider;
class IPrototypeProvider;
class ObjectPool;
struct EnemyKilledEvent;
struct ResourceDropEvent;

// What a drop needs of the unit it comes from: its kind (the accumulator's key), its drop data and the
// coin and experience values of its stage row.
struct DropSource {
    std::string kind;
    const DropData* drop = nullptr;
    // Drops enabled and drop sets present.
    bool hasDrop = false;
    std::int32_t coin = 0;
    std::int32_t exp = 0;
    engine::Vector3 position{0.0f};

    // The source of an enemy: its drop settings and the coin and experience of its stage row.
    static DropSource Of(const IEnemy& enemy);
};

// Decides on each kill (or loot request) whether and what drops, splits the enemy's coin or experience
// reward over the dropped resource objects and throws them out onto a ring around the death point. One
// per battle scene: the accumulators start at 0 with each chapter.
class DropSpawnController {
public:
    static constexpr float RoundedVal = 100;
    using ResourceSet = std::unordered_set<const GameResourceBase*>;

    using Dependencies =
        engine::TypeList<engine::ISubscriber<EnemyKilledEvent>&, engine::ISubscriber<ResourceDropEvent>&,
                         IDefinitionsProvider&, engine::Container&, ObjectPool&, IPrototypeProvider&,
                         engine::PhysicsWorld&>;
    DropSpawnController(engine::ISubscriber<EnemyKilledEvent>& killed,
                        engine::ISubscriber<ResourceDropEvent>& drop, IDefinitionsProvider& definitions,
                        engine::Container& objectResolver, ObjectPool& pool, IPrototypeProvider& prototypes,
                        engine::PhysicsWorld& physics);
    ~DropSpawnController();
    DropSpawnController(const DropSpawnController&) = delete;
    DropSpawnController& operator=(const DropSpawnController&) = delete;

    // The kill's roll against the kind's accumulator, then the drop when it succeeds.
    void OnEnemyKilled(const DropSource& source);
    // Drops the source's loot at `at`; `allowedResources` (null: every one) limits the resource objects.
    void DropByWave(const DropSource& source, const engine::Vector3& at, const ResourceSet* allowedResources);
    // The resources of every resource object in every variant of every set of `data` (cached).
    const ResourceSet& AllowedResources(const DropData& data);
    // The kind's accumulator (0 before its first kill).
    float Chance(std::string_view kind) const;
    // The object's share of a reward split over `count` objects: the remainder goes to object 0,
    // rounded to two decimals with halves to even.
    static float SplitShare(std::int32_t reward, std::int32_t count, std::int32_t index);
    void Dispose();

    // Told just before (true) and just after (false) each drop made anew through the container instead
    // of taken from the pool (the pickups, which the scene keeps), so that a profiler can count that
    // creation apart from the battle's steady work. None by default.
    void ObserveCreation(SpanObserver::Callback observer, void* context) {
        _creationObserver.Set(observer, context);
    }

private:
    void Spawn(const engine::SceneObject& prototype, bool usePool, std::string_view name, bool ballistic,
               const DropData& data, const engine::Vector3& at, std::int32_t multiplier,
               std::optional<float> amount);
    engine::Vector3 RingPosition(const engine::Vector3& at, std::int32_t multiplier) const;
    // The drop item template of that name, or null; looked up once (each kill reads it).
    const engine::SceneObject* Prototype(std::string_view name);
    // Once per drop data.
    void WarnWeightless(const DropData& data, const std::string& what);

    std::map<std::string, float, std::less<>> _chances;
    std::unordered_map<const DropData*, ResourceSet> _resourcesInDropData;
    std::unordered_set<const DropData*> _warnedWeightless;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> _prototypeCache;
    const DropSpawnSettings* _dropSpawnSettings = nullptr;
    engine::Container& _objectResolver;
    engine::Subscription _killedSubscription;
    engine::Subscription _dropSubscription;
    ObjectPool& _pool;
    IPrototypeProvider& _prototypes;
    engine::PhysicsWorld& _physics;
    engine::RandomGenerator _random;
    engine::LayerMask dropLayerMask;
    SpanObserver _creationObserver;
};

}  // namespace game
