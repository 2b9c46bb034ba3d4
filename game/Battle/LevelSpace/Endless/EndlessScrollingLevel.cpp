/*
 * Feeds the sections spawner's events into the base level: moved sections replace the wave spawn
 * points, and a passed section raises the level's own event. The two handler ids link Initialize
 * with Unsubscribe, which resets them to 0.
 */
#include "game/Battle/LevelSpace/Endless/EndlessScrollingLevel.h"

#include <span>

namespace game {

void EndlessScrollingLevel::Initialize() {
    Level::Initialize();
    // Drops the handlers of an earlier Initialize, so that a repeated call does not handle each
    // event twice.
    Unsubscribe();
    if (LevelSectionsSpawner* spawner = _levelSectionsSpawner.Get()) {
        _sectionsMoved = spawner->OnSectionsMoved.Add([this](std::span<SpawnPoint* const> points) {
            // The span is copied because the level keeps the list after the event returns.
            SpawnPointsUpdated(std::vector<SpawnPoint*>(points.begin(), points.end()));
        });
        _sectionPassed = spawner->OnSectionPassed.Add([this] { SectionPassed(); });
    }
}

std::vector<SpawnPoint*> EndlessScrollingLevel::GetWaveSpawnPoints() const {
    LevelSectionsSpawner* spawner = _levelSectionsSpawner.Get();
    if (!spawner) return {};
    const std::span<SpawnPoint* const> points = spawner->GetCurrentSpawnPoints();
    return {points.begin(), points.end()};
}

void EndlessScrollingLevel::Unsubscribe() {
    if (LevelSectionsSpawner* spawner = _levelSectionsSpawner.Get()) {
        spawner->OnSectionsMoved.Remove(_sectionsMoved);
        spawner->OnSectionPassed.Remove(_sectionPassed);
    }
    _sectionsMoved = 0;
    _sectionPassed = 0;
}

void EndlessScrollingLevel::OnDestroy() {
    Level::OnDestroy();
    // The handlers capture this level, so they must not outlive it.
    Unsubscribe();
}

}  // namespace game
