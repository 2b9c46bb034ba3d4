/*
 * Spawns the enemies of an idle level. The constructor loads the level's templates and groups them
 * by tag; a wave then weighs the templates its data allows and spawns them at intervals, beside
 * entries due at set times. Both kinds, and extra spawns on request, go through SpawnEnemy, which
 * finds a point and either skips with a warning or takes a body from the pool, places it, boosts
 * it and adds it to the container. A wave is a coroutine that can outlast the spawner, so it
 * checks the lifetime token after each wait before touching any member.
 */
#include "game/Battle/LevelSpace/UnitSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

UnitSpawner::UnitSpawner(Level& level, EnemiesContainer& unitModule, ObjectPool& pool,
                         EnemiesEffectsContainer& enemiesEffectsContainer,
                         SpawnPointProvider& spawnPointProvider, LazyPlayer& player,
                         IPrototypeProvider& prototypes, engine::FrameLoop& loop)
    : _level(level),
      _unitModule(unitModule),
      _pool(pool),
      _enemiesEffectsContainer(enemiesEffectsContainer),
      _spawnPointProvider(spawnPointProvider),
      _player(player),
      _loop(loop) {
    // A level without waves (the world boss's) spawns its own units: there are no templates to load.
    const auto* data = dynamic_cast<const IdleLevelData*>(level.Data());
    if (data == nullptr) return;
    _levelName = data->LevelName();
    for (const EnemyAssetReference& reference : data->EnemyTemplates()) {
        const std::string& name = reference.ObjectName();
        engine::SceneObject* root = prototypes.LoadPrototype(name, engine::TypeIdOf<Enemy>());
        const Enemy* enemy = root != nullptr ? root->GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr)
            throw engine::ArgumentException("The enemy template " + name + " of the level " + data->Id() +
                                            " loads no enemy");
        auto it =
            std::ranges::find(_enemyTemplates, enemy->Tag(), &decltype(_enemyTemplates)::value_type::first);
        if (it == _enemyTemplates.end())
            it = _enemyTemplates.insert(_enemyTemplates.end(), {enemy->Tag(), {}});
        // A template listed twice is stored once, so it gets no double share of its tag's weight.
        if (std::ranges::find(it->second, enemy) == it->second.end()) it->second.push_back(enemy);
    }
    // Room for a wave of every template, so that the wave that first names them all takes no memory.
    std::size_t templates = 0;
    std::size_t largestTag = 0;
    for (const auto& [tag, list] : _enemyTemplates) {
        templates += list.size();
        largestTag = std::max(largestTag, list.size());
    }
    _waveLists.templates.reserve(templates);
    _waveLists.matching.reserve(largestTag);
}

std::span<const Enemy* const> UnitSpawner::TemplatesOf(EnemyTag tag) const {
    for (const auto& [key, list] : _enemyTemplates) {
        if (key == tag) return list;
    }
    // A tag without templates gives an empty span, which callers treat as nothing to pick.
    return {};
}

// A timed wave spreads its count over its duration: 30 seconds and 10 enemies give 3 seconds. A
// result of 0 means no waiting, and SpawnTimedWave then spawns the whole count in its first pass.
float UnitSpawner::GetSpawnInterval(const IdleWaveData& waveData) {
    switch (waveData.ProgressType) {
        case WaveProgressType::ByTime:
            return waveData.Duration / static_cast<float>(waveData.TotalEnemyCount);
        case WaveProgressType::ByColliderPassed:
            return 0;
    }
    throw engine::ArgumentOutOfRangeException("ProgressType");
}

// Convenience form that allocates its own lists; the wave uses the other overload to reuse kept
// ones.
UnitSpawner::WeightedTemplates UnitSpawner::GetAllWeightedEnemyTemplates(
    std::span<const IdleWeightedEnemy> enemyTags, std::span<const std::string> additionalTags) const {
    WeightedTemplates pairs;
    std::vector<const Enemy*> matching;
    GetAllWeightedEnemyTemplates(enemyTags, additionalTags, pairs, matching);
    return pairs;
}

void UnitSpawner::GetAllWeightedEnemyTemplates(std::span<const IdleWeightedEnemy> enemyTags,
                                               std::span<const std::string> additionalTags,
                                               WeightedTemplates& pairs,
                                               std::vector<const Enemy*>& kept) const {
    pairs.clear();
    for (const IdleWeightedEnemy& entry : enemyTags) {
        const std::span<const Enemy* const> templates = TemplatesOf(entry.Tag);
        if (templates.empty()) continue;
        kept.clear();
        for (const Enemy* t : templates) {
            // With no additional tags asked for, every template of the tag passes; otherwise
            // sharing one of them is enough.
            if (additionalTags.empty() ||
                std::ranges::any_of(t->characteristics.AdditionalTags(), [&](const std::string& own) {
                    return std::ranges::find(additionalTags, own) != additionalTags.end();
                })) {
                kept.push_back(t);
            }
        }
        // A tag with no fitting template adds no weight, so the remaining tags share the draw
        // among themselves.
        if (kept.empty()) continue;
        // The tag's weight is split, so its chance does not grow with its number of templates:
        // weight 6 over 3 templates gives 2 each.
        const float weight = entry.Weight / static_cast<float>(kept.size());
        for (const Enemy* t : kept) pairs.emplace_back(t, weight);
    }
}

const Enemy* UnitSpawner::GetRandomWeightedEnemyTemplate(const WeightedTemplates& pairs) {
    if (pairs.empty()) return nullptr;
    float total = 0;
    for (const auto& [t, w] : pairs) total += w;
    float r = engine::Random::Range(0.0f, total);
    const Enemy* result = pairs.front().first;
    // Walks the weights until the draw is used up. For A with 1 and B with 3, a draw of 0.5 falls
    // below 0 after A and gives A; 2.5 leaves 1.5 after A and gives B. If rounding leaves a
    // remainder, the last template stands.
    for (const auto& [t, w] : pairs) {
        if (r < 0) break;
        result = t;
        r -= w;
    }
    return result;
}

const Enemy* UnitSpawner::GetRandomEnemyTemplateByTag(EnemyTag tag) const {
    const std::span<const Enemy* const> templates = TemplatesOf(tag);
    if (templates.empty()) return nullptr;
    return templates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(templates.size())))];
}

engine::Task<bool> UnitSpawner::SpawnTimedWave(const IdleWaveData& waveData, engine::CancellationToken token,
                                               std::int32_t waveNumber) {
    // Copied into the coroutine's frame, as it must still be readable once the spawner is gone.
    const engine::CancellationToken lifetime = _lifetime.Token();
    // Freed at the wave's end only: a wave dropped on the way leaves the kept lists to none.
    WaveLists own;
    const bool keptLists = !_waveListsInUse;
    // A wave that starts while another holds the kept lists works on its own, so neither
    // overwrites the other's templates or timed entries.
    WaveLists& lists = keptLists ? _waveLists : own;
    _waveListsInUse = true;
    // The timed spawns in time order, taken from `nextTimed` on.
    std::vector<IdleTimedEnemy>& sorted = lists.timed;
    sorted.assign(waveData.TimedEnemies.begin(), waveData.TimedEnemies.end());
    // A stable insertion sort: a wave has a handful of timed entries, and std::stable_sort would take a
    // buffer from the heap on every wave.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // The strict comparison keeps entries of equal time in their given order: times 5, 2, 2
        // become 2, 2, 5 with the two 2s unswapped.
        for (std::size_t j = i; j > 0 && sorted[j].SpawnTime < sorted[j - 1].SpawnTime; --j)
            std::swap(sorted[j], sorted[j - 1]);
    }
    std::size_t nextTimed = 0;
    const float interval = GetSpawnInterval(waveData);
    float spawnTimer = 0;
    float elapsed = 0;
    std::int32_t spawned = 0;
    const std::int32_t toSpawn = waveData.TotalEnemyCount;
    const WeightedTemplates& pairs = lists.templates;
    // The last read of waveData; the loop below works from locals and the lists.
    GetAllWeightedEnemyTemplates(waveData.EnemyTags, waveData.AdditionalTags, lists.templates,
                                 lists.matching);
    while ((spawned < toSpawn || nextTimed < sorted.size()) && !token.IsCancellationRequested()) {
        const auto dt = static_cast<float>(_loop.Time().deltaTime);
        elapsed += dt;
        spawnTimer += dt;
        // Stands when the interval is 0: everything is due at once.
        std::int32_t due = toSpawn;
        if (interval > 0) {
            const float quotient = spawnTimer / interval;
            // Converting an infinite quotient to an integer would be undefined, so it counts as
            // none due.
            due = std::isinf(quotient) ? 0 : static_cast<std::int32_t>(std::floor(quotient));
        }
        if (due >= 1 && spawned < toSpawn) {
            while (due > 0 && spawned < toSpawn) {
                const Enemy* picked = GetRandomWeightedEnemyTemplate(pairs);
                SpawnEnemy(picked, picked != nullptr ? picked->Tag() : EnemyTag::None, UnitSpawnType::Waves,
                           waveNumber);
                // Counts attempts, skipped ones included, so a wave without templates or free
                // points still comes to its end.
                ++spawned;
                --due;
            }
            // Keeps the part of an interval already waited: with an interval of 3 and a timer at
            // 7, two spawn and 1 second carries over.
            spawnTimer = interval > 0 ? std::fmod(spawnTimer, interval) : 0;
        }
        SpawnTimedEnemies(waveNumber, sorted, nextTimed, elapsed);
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // The battle's scope closed meanwhile: the spawner, its lists and the wave's data are gone.
        if (lifetime.IsCancellationRequested()) co_return true;
        if (!running) break;
    }
    // Just the wave that took the kept lists may release them; one on its own lists would free
    // them under their user.
    if (keptLists) _waveListsInUse = false;
    co_return true;
}

void UnitSpawner::SpawnTimedEnemies(std::int32_t waveNumber, std::span<const IdleTimedEnemy> timed,
                                    std::size_t& next, float elapsed) {
    // Looks at the head entry alone, which is enough because the list is sorted by time. One entry
    // at most is spent per call, so two entries due at second 3 come out in successive frames.
    if (next >= timed.size() || elapsed < timed[next].SpawnTime) return;
    const IdleTimedEnemy head = timed[next];
    ++next;
    for (std::int32_t i = 0; i < head.Count; ++i)
        SpawnEnemy(GetRandomEnemyTemplateByTag(head.Tag), head.Tag, UnitSpawnType::Waves, waveNumber);
}

void UnitSpawner::SpawnExtraEnemy(EnemyTag tag, std::int32_t numOfEnemies, std::int32_t waveNumber) {
    for (std::int32_t i = 0; i < numOfEnemies; ++i)
        SpawnEnemy(GetRandomEnemyTemplateByTag(tag), tag, UnitSpawnType::Waves, waveNumber);
}

// A skip does not stop the wave: it is logged and announced, and the caller goes on with its next
// spawn.
void UnitSpawner::Skip(EnemyTag tag, std::int32_t waveNumber, const char* reason) {
    engine::Log::Warning("Skipped a spawn in level " + _levelName + ", wave " + std::to_string(waveNumber) +
                         ", tag " + std::string(engine::EnumName(tag)) + ": " + reason);
    OnSpawnSkipped.Invoke();
}

void UnitSpawner::SpawnEnemy(const Enemy* enemyTemplate, EnemyTag tag, UnitSpawnType spawnType,
                             std::int32_t waveNumber) {
    if (enemyTemplate == nullptr) return Skip(tag, waveNumber, "no template");
    // The point is looked up by the template's own tag; the tag parameter serves the skip message.
    // A point drawn here counts as dealt even if a check below then skips the spawn.
    SpawnPoint* point = _spawnPointProvider.GetRandomSpawnPoint(enemyTemplate->Tag(), spawnType);
    if (point == nullptr) return Skip(tag, waveNumber, "no spawn point");
    if (!point->GetObject().ActiveInHierarchy()) return Skip(tag, waveNumber, "inactive spawn point");
    // A chest needs a point to itself, while other enemies may share one.
    if (enemyTemplate->Tag() == EnemyTag::Chest && point->EnemiesCount() != 0)
        return Skip(tag, waveNumber, "spawn point taken");
    SpawnEnemyInternal(*enemyTemplate, waveNumber, *point);
}

Enemy& UnitSpawner::SpawnEnemyInternal(const Enemy& enemyTemplate, std::int32_t waveNumber,
                                       SpawnPoint& point) {
    // The observer hears of the spawn's end however it ends.
    const SpanObserver::Scope span(
        _newBodyObserver,
        _newBodyObserver.IsSet() && _pool.PooledComponentCount(enemyTemplate.GetObject().Name()) == 0);
    Enemy& enemy = _pool.Get<Enemy>(&enemyTemplate, nullptr, true);
    engine::Transform& t = enemy.GetTransform();
    const engine::Vector3 at = point.GetTransform().Position();
    const engine::Vector3 target = _player.Value().Transform().Position();
    // Turns the body about the vertical axis towards the player, with 0 along +z: from the origin,
    // a player at x 3, z 3 gives 45 degrees.
    const float yaw = std::atan2(target.x - at.x, target.z - at.z) * (180.0f / 3.14159265358979f);
    t.SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
    if (engine::Transform* parent = _level.EnemiesSpawnContainer()) t.SetParent(parent, true);
    const EnemyBoosterData* values = _enemiesEffectsContainer.GetEnemyBoosterData(enemyTemplate, waveNumber);
    // Stands in when there are no values for this template and wave, as Initialize needs an object
    // to refer to. Being static, it also outlives the call.
    static const EnemyBoosterData kNoValues{};
    if (values == nullptr) values = &kNoValues;
    const auto held = _spawnBoosters.Hold();
    std::vector<BoosterEffectInfo>& boosters = *held;
    // The list is reused between spawns, so what an earlier one left must go first.
    boosters.clear();
    _enemiesEffectsContainer.AddEnemyProgressionBoosters(enemyTemplate, values, boosters);
    const std::vector<BoosterEffectInfo>& provided =
        _enemiesEffectsContainer.GetEffectsProvidersBoosters(enemyTemplate.Tag());
    boosters.insert(boosters.end(), provided.begin(), provided.end());
    // Initialized before it joins the container, so whoever finds it there meets an enemy with its
    // point and boosters set.
    enemy.Initialize(&point, boosters, *values);
    _unitModule.TryAddEnemy(enemy);
    return enemy;
}

void UnitSpawner::InitializeEnemy(Enemy& enemy, SpawnPoint* point,
                                  std::span<const BoosterEffectInfo> boosters) {
    // An enemy that is already initialized keeps its state and just gains the boosters; entries
    // without a booster are passed over.
    if (!enemy.IsInitialized()) enemy.Initialize();
    for (const BoosterEffectInfo& info : boosters) {
        if (info.Booster != nullptr) enemy.AddEffect(info.Booster, info.StackCount, info.EquipType);
    }
    if (point != nullptr) point->AddEnemy(enemy);
}

void UnitSpawner::KillAllEnemies(bool byRevive) {
    // Works on a copy of the pointers, because an enemy leaving the container as it dies would
    // upset a loop over the container itself.
    const std::vector<IEnemy*> copy(_unitModule.GetAvailableEnemies().begin(),
                                    _unitModule.GetAvailableEnemies().end());
    for (IEnemy* enemy : copy) {
        if (byRevive) {
            enemy->ExplodeByRevive();
        } else {
            enemy->SwapVisualsOnExplosion();
            enemy->Die();
        }
    }
}

}  // namespace game
