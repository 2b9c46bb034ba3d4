#pragma once

namespace game {

// Messages of the level scenario, its waves, win, lose, revive and pause, published on the message broker.
// Plain records: their fields come with the code that publishes them.
struct WaveFinishedEvent {};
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
