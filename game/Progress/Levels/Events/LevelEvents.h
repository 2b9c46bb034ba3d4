#pragma once

#include <cstdint>

#include "game/Data/LevelMode.h"

namespace game {

class IEnemy;

// Messages of the level scenario, its waves, win, lose, revive and pause, published on the message
// broker. Records are created with all their fields; those without fields are pure signals.

// A wave became current; GlobalIdx counts over every chapter of the mode, IsFirstWave only for the
// first wave announced in a chapter scene.
struct NewWaveEvent {
    std::int32_t GlobalIdx = 0;
    bool IsFirstWave = false;
};
// The previous wave is over and the next begins.
struct KillAllEnemyEvent {};
// A wave was finished (the scenario sends it after the last wave of a chapter).
struct WaveFinishedEvent {
    LevelMode Mode = LevelMode::None;
    std::int32_t WaveIndex = 0;
};
// The last boss of a boss wave died.
struct BossWaveEndEvent {
    IEnemy* EnemyUnit = nullptr;
};
// A boss entered the battle.
struct BossSpawnedEvent {
    IEnemy* Boss = nullptr;
};
// No further chapter can be loaded in this run.
struct ChaptersEndReached {};
// The revive window is about to open.
struct StartReviveEvent {};
// The player was revived.
struct PlayerReviveEvent {};
// The battle was paused or resumed.
struct GameOnPauseEvent {
    bool IsPause = false;
};
// Never sent; its handler saves the game.
struct PlayerDeathEvent {};

}  // namespace game
