/*
 * Keeps two collections for each spawn type: the full lists per tag, and the points not yet dealt.
 * The constructor fills them from the level and then follows the level's updates, each of which
 * rebuilds both. A draw takes a random point from the undealt list of its tag and strikes it from
 * every tag's undealt list of that spawn type. Start and wave draws do not affect each other.
 */
#include "game/Battle/LevelSpace/SpawnPointProvider.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Units/SpawnPoint.h"

namespace game {

std::vector<SpawnPoint*>* SpawnPointProvider::SpawnPointsCollection::Find(EnemyTag tag) {
    for (auto& [key, points] : _entries) {
        if (key == tag) return &points;
    }
    return nullptr;
}

const std::vector<SpawnPoint*>* SpawnPointProvider::SpawnPointsCollection::Find(EnemyTag tag) const {
    // The cast is sound because the other overload changes nothing itself.
    return const_cast<SpawnPointsCollection*>(this)->Find(tag);
}

// The reference holds until the next tag is added, as a growing vector may move its entries.
std::vector<SpawnPoint*>& SpawnPointProvider::SpawnPointsCollection::GetOrAdd(EnemyTag tag) {
    if (std::vector<SpawnPoint*>* found = Find(tag)) return *found;
    return _entries.emplace_back(tag, std::vector<SpawnPoint*>{}).second;
}

SpawnPointProvider::SpawnPointProvider(Level& level) : _level(level) {
    const std::vector<SpawnPoint*> wavePoints = level.GetWaveSpawnPoints();
    UpdateSpawnPoints(level.StartSpawnPoints(), wavePoints);
    _levelUpdates = level.OnSpawnPointsUpdated.Subscribe(
        [this](std::span<SpawnPoint* const> start, std::span<SpawnPoint* const> waves) {
            UpdateSpawnPoints(start, waves);
        });
}

SpawnPointProvider::~SpawnPointProvider() {
    Dispose();
}

void SpawnPointProvider::Refill(std::span<SpawnPoint* const> points, SpawnPointsCollection& all,
                                SpawnPointsCollection& available) {
    all.Clear();
    available.Clear();
    for (SpawnPoint* point : points) {
        for (const EnemyTag tag : point->Tags()) {
            std::vector<SpawnPoint*>& list = all.GetOrAdd(tag);
            // A point listed twice, or naming a tag twice, is kept once, so its chance in a draw
            // is not doubled.
            if (std::ranges::find(list, point) == list.end()) list.push_back(point);
        }
    }
    for (const auto& [tag, list] : all.Entries()) available.GetOrAdd(tag) = list;
}

// An update also forgets which points were dealt, so the new lists start out complete.
void SpawnPointProvider::UpdateSpawnPoints(std::span<SpawnPoint* const> startPoints,
                                           std::span<SpawnPoint* const> wavePoints) {
    // The scrolling level passes one list as both: copy before the first refill clears anything.
    const std::vector<SpawnPoint*> start(startPoints.begin(), startPoints.end());
    const std::vector<SpawnPoint*> waves(wavePoints.begin(), wavePoints.end());
    Refill(start, _startSpawnPoints, _availableStartSpawnPoints);
    Refill(waves, _wavesSpawnPoints, _availableWavesSpawnPoints);
}

SpawnPoint* SpawnPointProvider::GetRandomSpawnPoint(EnemyTag enemyTag, UnitSpawnType spawnType) {
    const bool start = spawnType == UnitSpawnType::Start;
    SpawnPointsCollection& all = start ? _startSpawnPoints : _wavesSpawnPoints;
    SpawnPointsCollection& available = start ? _availableStartSpawnPoints : _availableWavesSpawnPoints;
    const std::vector<SpawnPoint*>* full = all.Find(enemyTag);
    if (full == nullptr || full->empty()) return nullptr;
    // Adding an entry here cannot invalidate full, which points into the other collection.
    std::vector<SpawnPoint*>& list = available.GetOrAdd(enemyTag);
    // Refills this tag alone. Say A has tags x and y, and B has x: dealing A under x leaves B for
    // x and nothing for y, so the next draw for y refills y and deals A again.
    if (list.empty()) list.insert(list.end(), full->begin(), full->end());
    SpawnPoint* picked =
        list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(list.size())))];
    for (const auto& [tag, points] : available.Entries()) {
        // Entries gives a read-only view, so Find fetches the list to change. Erasing points
        // leaves the entries themselves in place, which keeps the loop valid.
        std::erase(*available.Find(tag), picked);
    }
    return picked;
}

const SpawnPointProvider::SpawnPointsCollection& SpawnPointProvider::GetAllPoints(
    UnitSpawnType spawnType) const {
    return spawnType == UnitSpawnType::Start ? _startSpawnPoints : _wavesSpawnPoints;
}

}  // namespace game
