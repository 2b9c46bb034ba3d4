/*
 * Puts enemies, scene objects and damage areas into the battle on behalf of a unit's boosters. One
 * effect spawns everything at once on activation, another drops a ring of areas one after the
 * other when an event names its owner, and the last places a single area where its enemy stands.
 * The ring runs as a coroutine tied to a cancellation source: Activate creates the source and
 * subscribes, each matching event starts a sequence, and Stop cancels them all.
 */
#include "game/Battle/Boosters/BoosterEffects/Spawning/SpawnBoosters.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IEnemyTemplates.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/Utils/VectorUtils.h"

namespace game {

// Picks a point in the circle at height 0 and moves it to the nearest navigation node. That node
// can lie outside the radius. Without a navigation system, graph or valid node the raw point is
// returned.
engine::Vector3 SpawnBooster::RandomGroundPoint(const engine::Vector3& centre, float radius) const {
    const glm::vec2 u = engine::Random::InsideUnitCircle() * radius;
    engine::Vector3 point{centre.x + u.x, 0, centre.z + u.y};
    if (auto* navigation = _resolver->TryResolve<engine::NavigationSystem>()) {
        if (const engine::NavGraph* graph = navigation->FirstGraph()) {
            const engine::NearestNode nearest = graph->Nearest(point);
            if (nearest.IsValid()) point = nearest.nodePosition;
        }
    }
    return point;
}

void SpawnBooster::Activate(Unit* unit) {
    if (!unit || !CanApply()) return;
    const SpawnBoosterData& data = EffectData();
    const engine::Vector3 centre = unit->Transform().Position();
    auto* pool = _resolver->TryResolve<ObjectPool>();
    auto* prototypes = _resolver->TryResolve<IPrototypeProvider>();
    auto* enemies = _resolver->TryResolve<EnemiesContainer>();
    auto* templates = _resolver->TryResolve<IEnemyTemplates>();
    // Each pass draws a name anew, so the same enemy can come up several times. The test for an
    // empty list must stand before the body, which indexes into it.
    for (std::int32_t i = 0; i < data.Count && !data.ToSpawn.empty(); ++i) {
        const std::string& name = data.ToSpawn[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(data.ToSpawn.size())))];
        const IEnemy* prototype = prototypes && templates ? templates->Find(*prototypes, name) : nullptr;
        // Also reached when the prototype provider or the templates cannot be resolved. Enemies
        // made in earlier passes stay in the battle when this throws.
        if (!prototype)
            throw engine::ArgumentException("The spawn booster " + data.Id() + " names " + name +
                                            ", which loads no enemy");
        SpawnPoint* point = nullptr;
        engine::Vector3 position;
        switch (data.SpawnMode) {
            case SpawnBoosterData::Mode::Spawnpoints:
                point =
                    SpawnPoint::RandomPointInRadius(prototype->Tag(), centre, data.RadiusToSpawn, 0, false);
                // Continues the outer loop, so a pass without a free choice of point is used up
                // and fewer than Count enemies may appear.
                if (!point) continue;
                position = point->GetTransform().Position();
                break;
            case SpawnBoosterData::Mode::Navmesh:
                position = RandomGroundPoint(centre, data.RadiusToSpawn);
                break;
            default:
                throw engine::ArgumentOutOfRangeException("SpawnMode: " + data.Id());
        }
        // `templates` cannot be null here, because the prototype was found through it. The enemy
        // is initialised, if it is not yet, before the spawn point and the container receive it.
        IEnemy* enemy = &templates->Make(*prototype, *_resolver, pool, position);
        if (!enemy->IsInitialized()) enemy->Initialize();
        if (point) point->AddEnemy(*enemy);
        if (enemies) enemies->TryAddEnemy(*enemy);
    }
    // Unlike the enemies, objects are optional: without a provider the loop does not run, and a
    // name that loads nothing is skipped. The copies are instantiated rather than taken from the
    // pool.
    for (std::int32_t i = 0; i < data.CountObjects && !data.ToSpawnObjects.empty() && prototypes; ++i) {
        const std::string& name = data.ToSpawnObjects[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(data.ToSpawnObjects.size())))];
        engine::SceneObject* root = prototypes->LoadPrototype(name, {});
        if (!root) continue;
        engine::SceneObject& copy = engine::Instantiate(*_resolver, *root);
        copy.GetTransform().SetPositionAndRotation(RandomGroundPoint(centre, data.RadiusToSpawnObjects),
                                                   engine::Quaternion(1, 0, 0, 0));
    }
}

MultiSpawnDamageAreaBooster::MultiSpawnDamageAreaBooster(
    const MultiSpawnDamageAreaBoosterData& data, ILocksResolver& locksResolver,
    engine::ISubscriber<MultiSpawnDamageAreaEvent>* subscriber, ChapterPassModule* chapters,
    EquipType sourceSlot)
    : TypedBoosterEffect(data, locksResolver, sourceSlot), _subscriber(subscriber) {
    // Without a chapter module the tier keeps the member's initial value until a scope change
    // supplies one.
    if (chapters) _currentTier = chapters->GetCurrentTier(LevelMode::Main);
}

MultiSpawnDamageAreaBooster::~MultiSpawnDamageAreaBooster() {
    // A waiting sequence still refers to this object. Cancelling makes it return after its wait
    // without touching a member.
    if (_cts) _cts->Cancel();
}

// The radius is the horizontal distance from start to centre, and all points lie at height 0.
// Exactly `count` points come back, none for a count of 0.
std::vector<engine::Vector3> MultiSpawnDamageAreaBooster::RingPositions(const engine::Vector3& center,
                                                                        const engine::Vector3& start,
                                                                        bool clockwise, std::uint32_t count) {
    std::vector<engine::Vector3> positions;
    if (count == 0) return positions;
    const float radius = VectorUtils::FastXZDist(start, center);
    const float startAngle = std::atan2(start.z - center.z, start.x - center.x);
    const float reference = clockwise ? engine::kPi : 0.0f;
    float offset = reference - startAngle;
    // The raw offset lies between -pi and 2 pi, so a single correction brings it into the range
    // above -pi up to pi. For example, clockwise with a start angle of -pi/2 gives 3 pi/2, which
    // becomes -pi/2.
    if (offset <= -engine::kPi) offset += 2 * engine::kPi;
    if (offset > engine::kPi) offset -= 2 * engine::kPi;
    positions.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Four areas give steps of 0, 90, 180 and 270 degrees, added when clockwise and subtracted
        // otherwise.
        const float step = static_cast<float>(i) * 2 * engine::kPi / static_cast<float>(count);
        const float angle = offset + (clockwise ? step : -step);
        positions.push_back({center.x + radius * std::cos(angle), 0, center.z + radius * std::sin(angle)});
    }
    return positions;
}

void MultiSpawnDamageAreaBooster::Activate(Unit* unit) {
    _owner = engine::Ref<Unit>(unit);
    // Stop leaves the source null, so a later activation gets a fresh one; a cancelled source
    // could not run another sequence.
    if (!_cts) _cts = std::make_unique<engine::CancellationTokenSource>();
    if (_subscriber)
        _subscription = _subscriber->Subscribe([this](const MultiSpawnDamageAreaEvent& e) { OnEvent(e); });
}

void MultiSpawnDamageAreaBooster::OnEvent(const MultiSpawnDamageAreaEvent& e) {
    // Events of other owners arrive here too and are dropped. Two events for this owner run two
    // overlapping sequences under the same token.
    if (!_owner || e.Owner.Get() != _owner.Get() || !_cts) return;
    SpawnSequence(_cts->Token(), e.Center, e.StartPosition, e.Clockwise).Forget();
}

// The arguments are taken by value because the coroutine outlives the event that started it.
engine::Task<void> MultiSpawnDamageAreaBooster::SpawnSequence(engine::CancellationToken token,
                                                              engine::Vector3 center,
                                                              engine::Vector3 startPosition, bool clockwise) {
    const std::uint32_t count = EffectData().AreasCount;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The owner's destruction ends the ring like a stop.
        if (token.IsCancellationRequested() || !_owner) co_return;
        // The inputs do not change between passes, so every pass gets the same ring, and `i` stays
        // below its size.
        const std::vector<engine::Vector3> ring = RingPositions(center, startPosition, clockwise, count);
        SpawnArea(ring[i]);
        // With three areas and a delay of d they appear at 0, d and 2d. The result is false when
        // the wait was cancelled, which ends the sequence without an exception.
        const bool waited =
            co_await engine::Delay(EffectData().DelayBetweenSpawns, token).SuppressCancellationThrow();
        if (!waited) co_return;
    }
}

void MultiSpawnDamageAreaBooster::SpawnArea(const engine::Vector3& position) {
    Unit* owner = _owner.Get();
    ObjectPool* pool = owner ? owner->Pool() : nullptr;
    if (!pool) return;
    const MultiSpawnDamageAreaBoosterData& data = EffectData();
    const float size = data.SizeByTier.At(_currentTier);
    UnitParameters& parameters = owner->Parameters();
    // Read anew for each area, so a change in the owner's damage during the sequence affects the
    // areas still to come. A weapon damage of 100 with a modifier of 0.3 gives 30.
    const float damage = parameters.GetDamage(parameters.MainWeaponCharacteristics(), EquipType::MainWeapon) *
                         data.DamageModifier;
    OverridableDamageAreaHub& area = pool->Get<OverridableDamageAreaHub>(data.DamageAreaHub);
    area.GetTransform().SetPosition(position);
    area.OverrideValuesWithAttackInterval(damage, size, data.AttackInterval);
}

void MultiSpawnDamageAreaBooster::Stop(Unit*) {
    // Cancel must come before the reset, which gives up the source; running sequences learn of the
    // stop only through their token.
    if (_cts) _cts->Cancel();
    _cts.reset();
    _subscription.Dispose();
}

void MultiSpawnDamageAreaBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    // A scope without the module leaves the last known tier in place.
    if (auto* chapters = resolver.TryResolve<ChapterPassModule>())
        _currentTier = chapters->GetCurrentTier(LevelMode::Main);
    BoosterEffect::OnScopeChanged(unit, resolver);
}

void EnemyDamageAreaHubBooster::Reactivate(Unit*, bool) {
    // Checked before the pool, so missing toxic values raise the error even where no pool exists
    // and nothing could be spawned.
    const auto* toxic = dynamic_cast<const ToxicEnemyProgressionParameters*>(GetExtraParameters());
    if (!toxic)
        throw engine::ArgumentOutOfRangeException("parameters: " + EffectData().Id() + " on " +
                                                  Enemy().Name() +
                                                  " needs toxic progression values for the wave");
    auto* pool = Resolver().TryResolve<ObjectPool>();
    if (!pool) return;
    OverridableDamageAreaHub& area = pool->Get<OverridableDamageAreaHub>(EffectData().AreaHubPrefab());
    const engine::Transform& at = Enemy().GetTransform();
    // The enemy's position and rotation are copied once, at this call.
    area.GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    area.OverrideValuesWithLifetime(toxic->Dps, toxic->R, toxic->T);
}

}  // namespace game
