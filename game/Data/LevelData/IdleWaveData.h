#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

// How a wave progresses: over its duration, or by level sections passed (its duration then counts
// sections).
enum class WaveProgressType : std::int32_t { ByTime = 0, ByColliderPassed = 1 };
ENGINE_ENUM_NAMES(WaveProgressType, ByTime, ByColliderPassed)

// Enemies that appear at once at a fixed time of the wave's spawning.
struct IdleTimedEnemy {
    // Configured only: a boss is an enemy whose template is tagged Boss.
    bool IsBoss = false;
    // Seconds since the start of the wave's spawning.
    float SpawnTime = 0;
    std::int32_t Count = 0;
    EnemyTag Tag = EnemyTag::Regular;

    IdleTimedEnemy() = default;
    IdleTimedEnemy(float spawnTime, std::int32_t count, EnemyTag tag)
        : SpawnTime(spawnTime), Count(count), Tag(tag) {}

    template <class V>
    void Visit(V& v) {
        v("IsBoss", IsBoss);
        v("SpawnTime", SpawnTime);
        v("Count", Count);
        v("Tag", Tag);
    }
};

// A kind of the wave's regular enemies with its relative weight.
struct IdleWeightedEnemy {
    EnemyTag Tag = EnemyTag::Regular;
    float Weight = 1;

    IdleWeightedEnemy() = default;
    IdleWeightedEnemy(EnemyTag tag, float weight) : Tag(tag), Weight(weight) {}

    template <class V>
    void Visit(V& v) {
        v("Tag", Tag);
        v("Weight", Weight);
    }
};

// One wave of a level: how long its regular enemies are spread over, how many and of which kinds, the
// enemies at fixed times, its viewers and rewards, and an optional time limit to kill them all.
struct IdleWaveData {
    bool IsBossWave = false;
    // Seconds (sections for a wave progressing by sections).
    float Duration = 0;
    std::optional<float> KillAllEnemiesTimer;
    WaveProgressType ProgressType = WaveProgressType::ByTime;
    std::int32_t TotalEnemyCount = 0;
    std::int32_t Viewers = 0;
    std::vector<IdleWeightedEnemy> EnemyTags;
    // When not empty, only templates sharing one of these tags are used for the weighted kinds.
    std::vector<std::string> AdditionalTags;
    std::vector<IdleTimedEnemy> TimedEnemies;
    std::vector<ResourceRewardData> Rewards;

    IdleWaveData() = default;
    // A kill-all time of 0 or less means no time limit.
    IdleWaveData(bool isBossWave, float duration, std::int32_t totalEnemyCount, std::int32_t viewers,
                 std::vector<IdleWeightedEnemy> enemyTags, std::vector<std::string> additionalTags,
                 std::vector<IdleTimedEnemy> timedEnemies, std::vector<ResourceRewardData> rewards,
                 float killAllEnemiesTimer)
        : IsBossWave(isBossWave),
          Duration(duration),
          KillAllEnemiesTimer(killAllEnemiesTimer > 0 ? std::optional<float>(killAllEnemiesTimer)
                                                      : std::nullopt),
          TotalEnemyCount(totalEnemyCount),
          Viewers(viewers),
          EnemyTags(std::move(enemyTags)),
          AdditionalTags(std::move(additionalTags)),
          TimedEnemies(std::move(timedEnemies)),
          Rewards(std::move(rewards)) {}

    template <class V>
    void Visit(V& v) {
        v("IsBossWave", IsBossWave);
        v("Duration", Duration);
        v("KillAllEnemiesTimer", KillAllEnemiesTimer);
        v("ProgressType", ProgressType);
        v("TotalEnemyCount", TotalEnemyCount);
        v("Viewers", Viewers);
        v("EnemyTags", EnemyTags);
        v("AdditionalTags", AdditionalTags);
        v("TimedEnemies", TimedEnemies);
        v("Rewards", Rewards);
    }
};

}  // namespace game
