#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Utils/Event.h"

namespace game {

class Level;
class SpawnPoint;

// The level's start points, or the points of its waves.
enum class UnitSpawnType : std::int32_t { Start = 0, Waves = 1 };

// Deals a battle scene's spawn points per spawn type and tag, without repeats until a tag's points are
// used up; a point of several tags handed out under one is held back under all of them. One per scene.
class SpawnPointProvider {
public:
    // Points per tag, tags in the order first met.
    class SpawnPointsCollection {
    public:
        std::vector<SpawnPoint*>* Find(EnemyTag tag);
        const std::vector<SpawnPoint*>* Find(EnemyTag tag) const;
        std::vector<SpawnPoint*>& GetOrAdd(EnemyTag tag);
        void Clear() { _entries.clear(); }
        std::span<const std::pair<EnemyTag, std::vector<SpawnPoint*>>> Entries() const { return _entries; }

    private:
        std::vector<std::pair<EnemyTag, std::vector<SpawnPoint*>>> _entries;
    };

    using Dependencies = engine::TypeList<Level&>;
    explicit SpawnPointProvider(Level& level);
    ~SpawnPointProvider();
    SpawnPointProvider(const SpawnPointProvider&) = delete;
    SpawnPointProvider& operator=(const SpawnPointProvider&) = delete;

    void UpdateSpawnPoints(std::span<SpawnPoint* const> startPoints, std::span<SpawnPoint* const> wavePoints);
    // The next point for a unit of the tag; null when no point of the type carries the tag.
    SpawnPoint* GetRandomSpawnPoint(EnemyTag enemyTag, UnitSpawnType spawnType);
    const SpawnPointsCollection& GetAllPoints(UnitSpawnType spawnType) const;
    void Dispose() { _levelUpdates.Dispose(); }

private:
    static void Refill(std::span<SpawnPoint* const> points, SpawnPointsCollection& all,
                       SpawnPointsCollection& available);

    Level& _level;
    SpawnPointsCollection _startSpawnPoints;
    SpawnPointsCollection _wavesSpawnPoints;
    SpawnPointsCollection _availableStartSpawnPoints;
    SpawnPointsCollection _availableWavesSpawnPoints;
    Event<std::span<SpawnPoint* const>, std::span<SpawnPoint* const>>::Subscription _levelUpdates;
};

}  // namespace game
