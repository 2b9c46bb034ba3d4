/*
 * Turns kills and loot requests into dropped objects. A kill goes through OnEnemyKilled, where a
 * roll against the kind's accumulator decides; a loot request skips the roll and goes straight to
 * DropByWave. DropByWave picks sets and variants by weight, works out the reward of each element
 * and calls Spawn once per object, which places it or throws it towards a point from RingPosition.
 * The accumulators, template cache and resource sets last as long as the controller.
 */
#include "game/Battle/Drops/DropSpawnController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Drops/DropItem.h"
#include "game/Battle/Drops/GameResourceObject.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Drop/DropData.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Utils/BallisticsUtils.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {
namespace {

template <class List>
std::int64_t TotalWeight(const List& list) {
    std::int64_t total = 0;
    // Negative weights count as 0, and the 64-bit sum cannot overflow on many large weights.
    for (const auto& item : list) total += std::max(0, item.Weight());
    return total;
}

// These three resources are paid from the enemy's coin value; experience has its own.
bool IsCoinLike(std::string_view id) {
    return id == CoinsResource::CoinsResourceName ||
           id == TreeProgressionCoinsResource::TreeProgressionCoinsResourceName ||
           id == PrismResource::PrismResourceName;
}

}  // namespace

// Values are copied out of the enemy, but drop stays a plain pointer to data the source does not
// own.
DropSource DropSource::Of(const IEnemy& enemy) {
    DropSource source;
    source.kind = enemy.Name();
    source.position = enemy.GetTransform().Position();
    source.drop = enemy.Characteristics().dropSettings.Get();
    source.hasDrop = enemy.Characteristics().HasDrop();
    source.coin = enemy.GetUpgradeConfig().Coin;
    source.exp = enemy.GetUpgradeConfig().Exp;
    return source;
}

DropSpawnController::DropSpawnController(engine::ISubscriber<EnemyKilledEvent>& killed,
                                         engine::ISubscriber<ResourceDropEvent>& drop,
                                         IDefinitionsProvider& definitions, engine::Container& objectResolver,
                                         ObjectPool& pool, IPrototypeProvider& prototypes,
                                         engine::PhysicsWorld& physics)
    : _objectResolver(objectResolver),
      _pool(pool),
      _prototypes(prototypes),
      _physics(physics),
      _random(engine::Random::NewSeed()),
      dropLayerMask(engine::LayerMask::GetMask({"ObstacleHit", "Default"})) {
    for (DropSpawnSettings* settings : definitions.GetAllOf<DropSpawnSettings>()) {
        // The first settings found are used. With none, RingPosition falls back to its own radii.
        _dropSpawnSettings = settings;
        break;
    }
    _killedSubscription = killed.Subscribe([this](const EnemyKilledEvent& e) {
        if (e.EnemyUnit) OnEnemyKilled(DropSource::Of(*e.EnemyUnit));
    });
    _dropSubscription = drop.Subscribe([this](const ResourceDropEvent& e) {
        const auto* enemy = dynamic_cast<const IEnemy*>(e.Unit);
        if (!enemy) return;
        const DropSource source = DropSource::Of(*enemy);
        // The loot comes from the enemy's own drop data. The event's DropData serves only as a
        // filter on resources, and a null one lifts the filter.
        DropByWave(source, e.Position, e.DropData ? &AllowedResources(*e.DropData) : nullptr);
    });
}

DropSpawnController::~DropSpawnController() {
    // The event handlers capture this, so the subscriptions must end before the controller is
    // gone.
    Dispose();
}

void DropSpawnController::Dispose() {
    _killedSubscription.Dispose();
    _dropSubscription.Dispose();
}

float DropSpawnController::Chance(std::string_view kind) const {
    auto found = _chances.find(kind);
    return found == _chances.end() ? 0.0f : found->second;
}

// The accumulator evens out luck. With a drop chance of 0.3, a first miss raises it to 0.3, so the
// second kill drops on a roll up to 0.6. If it does, the accumulator becomes 0.3 - 1 + 0.3 = -0.4,
// and the third kill, needing a roll of -0.1 or less, cannot drop.
void DropSpawnController::OnEnemyKilled(const DropSource& source) {
    if (!source.hasDrop || !source.drop) return;
    auto found = _chances.find(source.kind);
    if (found == _chances.end()) found = _chances.emplace(source.kind, 0.0f).first;
    float& accumulator = found->second;
    // The roll starts at 0.01, so a kind with chance 0 and an accumulator at 0 does not drop.
    const float r = engine::Random::Range(0.01f, 1.0f);
    const bool drops = r <= source.drop->DropChance() + accumulator;
    if (drops) accumulator -= 1.0f;
    // The chance is added after a hit as well as a miss; together with the 1 taken per drop, this
    // keeps the long-run rate at the drop chance.
    accumulator += source.drop->DropChance();
    if (drops) DropByWave(source, source.position, nullptr);
}

const DropSpawnController::ResourceSet& DropSpawnController::AllowedResources(const DropData& data) {
    auto found = _resourcesInDropData.find(&data);
    if (found != _resourcesInDropData.end()) return found->second;
    // The entry is made before it is filled, so data without resources is cached as an empty set,
    // which then blocks all resource objects. References into the map stay valid when later
    // entries are added, so callers may hold the result.
    ResourceSet& resources = _resourcesInDropData[&data];
    for (const DropData::DropSetSettings& settings : data.DropSettings()) {
        const DropSet* set = settings.dropSet.Get();
        if (!set) continue;
        for (const DropData::DropVariant& variant : set->variants) {
            for (const DropData::DropElement& element : variant.items) {
                const engine::SceneObject* prototype = Prototype(element.item.ObjectName());
                const auto* res = prototype ? prototype->GetComponent<GameResourceObject>() : nullptr;
                // Templates that cannot be found, or that carry no resource, add nothing to the
                // set.
                if (res && res->GameRes()) resources.insert(res->GameRes());
            }
        }
    }
    return resources;
}

const engine::SceneObject* DropSpawnController::Prototype(std::string_view name) {
    auto found = _prototypeCache.find(name);
    if (found != _prototypeCache.end()) {
        // The cached reference can outlive its template; a null one falls through to a new load
        // that replaces the entry.
        if (engine::SceneObject* cached = found->second.Get()) return cached;
    }
    engine::SceneObject* prototype = _prototypes.LoadPrototype(name, engine::TypeIdOf<DropItem>());
    // Failures are not cached, so a missing template is looked up again at the next request.
    if (!prototype) return nullptr;
    if (found != _prototypeCache.end()) {
        found->second = prototype;
    } else {
        _prototypeCache.emplace(std::string(name), prototype);
    }
    return prototype;
}

void DropSpawnController::WarnWeightless(const DropData& data, const std::string& what) {
    // The key is the drop data alone, so after one warning a different weightless list in the same
    // data stays silent.
    if (!_warnedWeightless.insert(&data).second) return;
    engine::Log::Warning("DropData " + data.Id() + ": its " + what + " weigh 0 in all, so nothing is picked");
}

// A reward of 10 over 3 objects gives 4, 3 and 3, so the shares add up to the whole. The count
// must be above 0, which holds in DropByWave because its loop runs only then.
float DropSpawnController::SplitShare(std::int32_t reward, std::int32_t count, std::int32_t index) {
    float share = static_cast<float>(reward / count);
    if (index == 0) share += static_cast<float>(reward % count);
    return std::nearbyint(share * RoundedVal) / RoundedVal;
}

void DropSpawnController::DropByWave(const DropSource& source, const engine::Vector3& at,
                                     const ResourceSet* allowedResources) {
    const DropData* data = source.drop;
    if (!data) return;
    const auto& sets = data->DropSettings();
    // With DropAll, each set is used once in order and the set weights are ignored. Otherwise
    // DropCount separate weighted picks are made, and the same set can come up more than once.
    const std::int32_t picks = data->DropAll() ? static_cast<std::int32_t>(sets.size()) : data->DropCount();
    if (picks < 1) return;
    // A weighted pick over nothing but zero weights would fall back to the first entry.
    if (!data->DropAll() && TotalWeight(sets) <= 0) {
        WarnWeightless(*data, "drop sets");
        return;
    }
    for (std::int32_t pick = 0; pick < picks; ++pick) {
        const DropData::DropSetSettings* settings =
            data->DropAll() ? &sets[static_cast<std::size_t>(pick)]
                            : ByWeightRandom::RandomElementByWeight(sets, _random);
        if (!settings || !settings->dropSet) continue;
        const auto& variants = settings->dropSet->variants;
        if (TotalWeight(variants) <= 0) {
            // Only this pick is lost; the remaining picks go on.
            WarnWeightless(*data, "variants of " + settings->dropSet->Id());
            continue;
        }
        const DropData::DropVariant* variant = ByWeightRandom::RandomElementByWeight(variants, _random);
        if (!variant) continue;
        for (const DropData::DropElement& element : variant->items) {
            const engine::SceneObject* prototype = Prototype(element.item.ObjectName());
            const DropItem* item = prototype ? prototype->GetComponent<DropItem>() : nullptr;
            if (!item) {
                engine::Log::Error("The drop item " + element.item.ObjectName() + " is no DropItem template");
                continue;
            }
            // A value of -1 marks an item that is not a resource object: it spawns without an
            // amount, and neither the resource filter nor the reward rules touch it.
            std::int32_t reward = -1;
            if (const auto* res = dynamic_cast<const GameResourceObject*>(item)) {
                const GameResourceBase* resource = res->GameRes();
                if (!resource) continue;
                // The filter compares resource pointers, so it relies on the same resource
                // instances that AllowedResources collected.
                if (allowedResources && !allowedResources->contains(resource)) continue;
                const std::string& id = resource->Id();
                if (IsCoinLike(id)) {
                    reward = source.coin;
                } else if (id == ExperienceResource::ExperienceResourceName) {
                    reward = source.exp;
                } else {
                    // Resources that are neither coin-like nor experience have no reward value
                    // here and are not dropped.
                    continue;
                }
                // An enemy worth 0 of this resource leaves no empty pickups behind.
                if (reward == 0) continue;
            }
            for (std::int32_t j = 0; j < element.dropCount; ++j) {
                std::optional<float> amount;
                // The split is made within one element, so two coin elements in a variant each
                // hand out the full coin value.
                if (reward > 0) amount = SplitShare(reward, element.dropCount, j);
                Spawn(*prototype, item->UsePool(), element.item.ObjectName(),
                      data->BallisticsSettings().doBallisticDrop, *data, at, variant->spawnDistanceMultiplier,
                      amount);
            }
        }
    }
}

void DropSpawnController::Spawn(const engine::SceneObject& prototype, bool usePool, std::string_view name,
                                bool ballistic, const DropData& data, const engine::Vector3& at,
                                std::int32_t multiplier, std::optional<float> amount) {
    DropItem* item = nullptr;
    if (usePool) {
        // The name and the template's DropItem both go to the pool, which supplies the instance.
        item = &_pool.Get<DropItem>(name, nullptr, prototype.GetComponent<DropItem>());
    } else {
        engine::SceneObject* copy = nullptr;
        {
            // The inner block ends the scope right after the instantiation, so the observer's span
            // leaves out the placing and launching below.
            const SpanObserver::Scope creation(_creationObserver, true);
            copy = &engine::Instantiate(_objectResolver, prototype);
        }
        item = copy->GetComponent<DropItem>();
    }
    if (!item) return;
    if (amount) {
        // Without an amount the object keeps the count it already has; with one, only a resource
        // object can take it.
        if (auto* res = dynamic_cast<GameResourceObject*>(item)) res->SetCount(*amount);
    }
    const engine::Vector3 landing = RingPosition(at, multiplier);
    const BallisticsSettings& settings = data.BallisticsSettings();
    if (ballistic) {
        // The launch is solved with the same dropGravity that DropItem uses for its arc, so
        // changing gravity on one side alone would move the landing point.
        const engine::Vector3 velocity =
            BallisticsUtils::LaunchVelocity(at, landing, settings.launchVelocity, settings.dropGravity);
        item->BallisticDrop(at, velocity, settings, dropLayerMask, &_physics);
    } else {
        item->GetTransform().SetPosition(RingPosition(at, multiplier));
        // Identity rotation, so the object lies unturned whatever rotation it had before.
        item->GetTransform().SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Picks a point at a random angle in whole degrees and a random radius, at the same height as the
// centre. The multiplier widens only the outer edge: with the fallback radii and a multiplier of
// 2, the distance runs from 0.5 to 3.
engine::Vector3 DropSpawnController::RingPosition(const engine::Vector3& at, std::int32_t multiplier) const {
    const float minRadius = _dropSpawnSettings ? _dropSpawnSettings->minRadiusFromCenter : 0.5f;
    const float maxRadius = _dropSpawnSettings ? _dropSpawnSettings->maxRadiusFromCenter : 1.5f;
    const auto degrees = static_cast<float>(engine::Random::Range(0, 360));
    const float radius = engine::Random::Range(minRadius, maxRadius * static_cast<float>(multiplier));
    const float angle = glm::radians(degrees);
    return {at.x + std::cos(angle) * radius, at.y, at.z + std::sin(angle) * radius};
}

}  // namespace game
