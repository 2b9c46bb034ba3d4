#pragma once

#include <cstdint>

#include "game/Levels/Loading/LevelMode.h"

namespace game {

// Messages of the level scenario, its waves, win, lose, revive and pause, published on the message broker.
// Plain records: their fields come with the code that publishes them.
// A wave finished.
struct WaveFinishedEvent {
    LevelMode Mode = LevelMode::None;
    std::int32_t WaveIndex = 0;
};
struct KillAllEnemyEvent {};
struct NewWaveEvent {};
struct BossSpawnedEvent {};
struct BossWaveEndEvent {};
struct ChaptersEndReached {};
struct PlayerDeathEvent {};
struct PlayerReviveEvent {};
struct StartReviveEvent {};
struct GameOnPauseEvent {};

}  // namespace game
