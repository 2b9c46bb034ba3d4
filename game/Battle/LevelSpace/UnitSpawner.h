#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Battle/LevelSpace/SpawnPointProvider.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/LevelData/IdleWaveData.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Utils/Event.h"
#include "game/Utils/KeptStorage.h"
#include "game/Utils/SpanObserver.h"

namespace engine {
class FrameLoop;
}

namespace game {

class EnemiesContainer;
class EnemiesEffectsContainer;
class Enemy;
class IPrototypeProvider;
class LazyPlayer;
class Level;
class ObjectPool;
class SpawnPoint;

// Turns a level's waves into enemies on the field: each from the pool, on a point the provider deals,
// facing the player, with its boosters, initialised and filed. One per battle scene; main thread only.
class UnitSpawner {
public:
    using Dependencies =
        engine::TypeList<Level&, EnemiesContainer&, ObjectPool&, EnemiesEffectsContainer&,
                         SpawnPointProvider&, LazyPlayer&, IPrototypeProvider&, engine::FrameLoop&>;
    // Throws ArgumentException naming the template when a level's enemy template loads no enemy.
    UnitSpawner(Level& level, EnemiesContainer& unitModule, ObjectPool& pool,
                EnemiesEffectsContainer& enemiesEffectsContainer, SpawnPointProvider& spawnPointProvider,
                LazyPlayer& player, IPrototypeProvider& prototypes, engine::FrameLoop& loop);
    // A wave's spawning still suspended ends at its next frame without touching the spawner.
    ~UnitSpawner() { _lifetime.Cancel(); }
    UnitSpawner(const UnitSpawner&) = delete;
    UnitSpawner& operator=(const UnitSpawner&) = delete;

    // Spawns the wave's regular and timed enemies, once per frame from the calling frame on; true when all
    // are out or the token is cancelled. Throws ArgumentOutOfRangeException for an unknown progress type.
    engine::Task<bool> SpawnTimedWave(const IdleWaveData& waveData, engine::CancellationToken token,
                                      std::int32_t waveNumber);
    void SpawnExtraEnemy(EnemyTag tag, std::int32_t numOfEnemies, std::int32_t waveNumber);
    // Explodes every registered hostile unit; allies and chests stay.
    void KillAllEnemies(bool byRevive);

    // Regular enemies are spread over the wave's duration; all at once for a wave of sections.
    static float GetSpawnInterval(const IdleWaveData& waveData);
    // Initialises an enemy on its point (none for one placed in the scene) with the effects in order.
    static void InitializeEnemy(Enemy& enemy, SpawnPoint* point, std::span<const BoosterEffectInfo> boosters);

    using WeightedTemplates = std::vector<std::pair<const Enemy*, float>>;
    WeightedTemplates GetAllWeightedEnemyTemplates(std::span<const IdleWeightedEnemy> enemyTags,
                                                   std::span<const std::string> additionalTags) const;
    // The same into `pairs` (cleared first), with `matching` as the scratch list of one tag's templates.
    void GetAllWeightedEnemyTemplates(std::span<const IdleWeightedEnemy> enemyTags,
                                      std::span<const std::string> additionalTags, WeightedTemplates& pairs,
                                      std::vector<const Enemy*>& matching) const;
    // The first entry at which the running sum of weights exceeds a uniform draw in [0, total].
    static const Enemy* GetRandomWeightedEnemyTemplate(const WeightedTemplates& pairs);
    const Enemy* GetRandomEnemyTemplateByTag(EnemyTag tag) const;
    std::span<const Enemy* const> TemplatesOf(EnemyTag tag) const;

    // Raised for every enemy a wave counts that did not come out (no template, no usable point), so the
    // wave's kill target can leave it out.
    Event<> OnSpawnSkipped;

    // Told (entering true) when a spawn is about to make a new body because the pool holds none of its
    // template, and again (false) once that spawn is done, the body's first life set up: a measurement
    // counts the pool's growth apart from the steady state. Null stops it.
    void ObserveNewBodies(SpanObserver::Callback observer, void* context) {
        _newBodyObserver.Set(observer, context);
    }

private:
    // Spawns one enemy of the template, or reports it skipped.
    void SpawnEnemy(const Enemy* enemyTemplate, EnemyTag tag, UnitSpawnType spawnType,
                    std::int32_t waveNumber);
    // Spawns the first of `timed` from `next` on when its time has come, and moves `next` past it.
    void SpawnTimedEnemies(std::int32_t waveNumber, std::span<const IdleTimedEnemy> timed, std::size_t& next,
                           float elapsed);
    Enemy& SpawnEnemyInternal(const Enemy& enemyTemplate, std::int32_t waveNumber, SpawnPoint& point);
    void Skip(EnemyTag tag, std::int32_t waveNumber, const char* reason);

    std::vector<std::pair<EnemyTag, std::vector<const Enemy*>>> _enemyTemplates;
    Level& _level;
    EnemiesContainer& _unitModule;
    ObjectPool& _pool;
    EnemiesEffectsContainer& _enemiesEffectsContainer;
    SpawnPointProvider& _spawnPointProvider;
    LazyPlayer& _player;
    engine::FrameLoop& _loop;
    std::string _levelName;
    // The boosters of the enemy being spawned, kept from spawn to spawn for their memory. A spawn made
    // while another still reads them (from within an enemy's initialisation) takes a list of its own.
    KeptStorage<std::vector<BoosterEffectInfo>> _spawnBoosters;
    // A wave's lists, kept from wave to wave for their memory: its timed entries in time order, its
    // weighted templates and the scratch list of one tag's templates, with room for every template from
    // the start. A wave that starts while another still spawns, or after one that did not run to its end,
    // takes lists of its own.
    struct WaveLists {
        std::vector<IdleTimedEnemy> timed;
        WeightedTemplates templates;
        std::vector<const Enemy*> matching;
    };
    WaveLists _waveLists;
    bool _waveListsInUse = false;
    // Cancelled when the spawner goes (with the battle's scope), which may be before its waves' tokens.
    engine::CancellationTokenSource _lifetime;
    SpanObserver _newBodyObserver;
};

}  // namespace game
