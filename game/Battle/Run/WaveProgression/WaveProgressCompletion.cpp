/*
 * Decides whether the current wave's progress is held and whether the player has lost it. New
 * wave, spawn, skip and kill events keep a kill count and a kill target up to date, and the two
 * queries made while the wave runs compare them with the wave's data, the scenario's boss flag and
 * the game clock. Without wave data nothing is held and nothing is lost.
 */
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"

#include "engine/core/FrameLoop.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

WaveProgressCompletion::WaveProgressCompletion(EnemiesContainer& enemiesContainer,
                                               IdleLevelDataHolder& idleLevelDataHolder, LazyPlayer& player,
                                               Level& level, engine::ISubscriber<NewWaveEvent>& newWave,
                                               engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                                               engine::FrameLoop& loop, UnitSpawner* spawner)
    : _enemiesContainer(enemiesContainer),
      _idleLevelDataHolder(idleLevelDataHolder),
      _player(player),
      _level(level),
      _loop(loop) {
    _newWaveSub = newWave.Subscribe([this](const NewWaveEvent& e) { OnNewWave(e); });
    _killedSub = enemyKilled.Subscribe([this](const EnemyKilledEvent& e) { OnEnemyKilled(e); });
    _addedSub = enemiesContainer.OnEnemyAdded.Subscribe([this] { ++spawnedEnemiesCountInWave; });
    // An enemy the wave counts but that never came out can never be killed: the target leaves it out.
    if (spawner != nullptr)
        _skippedSub = spawner->OnSpawnSkipped.Subscribe([this] {
            --_targetEnemyKilledCount;
            ++_skippedInWave;
        });
}

// The handlers capture this object, so their subscriptions must end no later than it does.
WaveProgressCompletion::~WaveProgressCompletion() {
    Dispose();
}

void WaveProgressCompletion::Dispose() {
    _newWaveSub.Dispose();
    _killedSub.Dispose();
    _addedSub.Dispose();
    _skippedSub.Dispose();
}

bool WaveProgressCompletion::HasKillAllEnemiesTimer() const {
    return _waveData != nullptr && _waveData->KillAllEnemiesTimer.has_value();
}

float WaveProgressCompletion::KillAllEnemiesTime() const {
    return HasKillAllEnemiesTimer() ? *_waveData->KillAllEnemiesTimer : 0.0f;
}

// Timed enemies are counted on top of the total: 10 plus timed groups of 3 and 2 gives 15.
std::int32_t WaveProgressCompletion::EnemiesCountInWave() const {
    if (_waveData == nullptr) return 0;
    std::int32_t count = _waveData->TotalEnemyCount;
    for (const IdleTimedEnemy& timed : _waveData->TimedEnemies) count += timed.Count;
    return count;
}

// Null when the level runs another kind of scenario; the boss check is then passed over.
IdleLevelScenario* WaveProgressCompletion::TryGetIdleScenario() {
    return dynamic_cast<IdleLevelScenario*>(_level.LevelScenario());
}

bool WaveProgressCompletion::StopWaveProgress() {
    if (_waveData == nullptr) return false;
    if (IdleLevelScenario* scenario = TryGetIdleScenario();
        scenario != nullptr && _waveData->IsBossWave && scenario->IsBossAlive)
        return true;
    // Enemies still alive hold the wave only when it has a kill timer. With a target of 60, the
    // hold lasts until the 60th kill.
    return HasKillAllEnemiesTimer() && enemyKilledCount < _targetEnemyKilledCount;
}

void WaveProgressCompletion::LoseIfConditionsFailed() {
    if (_waveData == nullptr) return;
    // Once the bosses of a boss wave are dead, its timer can no longer lose the run.
    if (_waveData->IsBossWave && !_isBossAlive) return;
    if (!HasKillAllEnemiesTimer()) return;
    const auto now = static_cast<float>(_loop.Time().time);
    // With a timer of 30 and a wave started at 100, nothing happens before 130.
    if (now - _WaveStartedTime < KillAllEnemiesTime()) return;
    auto* player = _player.GetValue<PlayerBase>();
    // The check for life keeps a player who is already dead from being killed again on the
    // following held frames.
    if (player != nullptr && player->IsAlive()) player->SetDead();
}

// Finds the wave's data from its index in the whole run; null when the chapter, its data or the
// position does not exist. The pointer leads into the level data's own list, so it is valid only
// while that list is unchanged.
const IdleWaveData* WaveProgressCompletion::TryGetWave(std::int32_t globalIndex) const {
    const IdleLevelData* data = nullptr;
    std::int32_t before = 0;
    if (const IdleChapterConfig* config = _idleLevelDataHolder.ChapterConfig;
        config != nullptr && _idleLevelDataHolder.ChapterIndex >= 0) {
        const IdleChapterData* chapter = config->GetChapterByIndex(_idleLevelDataHolder.ChapterIndex);
        if (chapter == nullptr) return nullptr;
        data = chapter->WaveLevel();
        before = config->GetWavesCountWhenChapterCompleted(_idleLevelDataHolder.ChapterIndex);
    } else {
        // A scene played without a chapter keeps the level data it was made with.
        data = dynamic_cast<const IdleLevelData*>(_level.Data());
    }
    if (data == nullptr) return nullptr;
    // With 20 waves before the chapter, global index 23 is position 3. Without a chapter nothing
    // is subtracted.
    const std::int32_t position = globalIndex - before;
    if (position < 0 || position >= static_cast<std::int32_t>(data->Waves.size())) return nullptr;
    return &data->Waves[static_cast<std::size_t>(position)];
}

void WaveProgressCompletion::OnNewWave(const NewWaveEvent& e) {
    spawnedEnemiesCountInWave = 0;
    _skippedInWave = 0;
    _waveData = TryGetWave(e.GlobalIdx);
    if (_waveData != nullptr) {
        _WaveStartedTime = static_cast<float>(_loop.Time().time);
        // The kill count is not reset between waves, so the target is a running total that
        // includes enemies left over from earlier waves: 40 killed, 5 alive and 15 in the wave
        // give 60.
        _targetEnemyKilledCount = enemyKilledCount + _enemiesContainer.EnemiesCount() + EnemiesCountInWave();
        _isBossAlive = _waveData->IsBossWave;
    }
    // Raised last, so handlers see the new wave's values, and also when no wave data was found.
    WaveStatusUpdated.Invoke();
}

void WaveProgressCompletion::OnEnemyKilled(const EnemyKilledEvent& e) {
    ++enemyKilledCount;
    // With several bosses, only the death that leaves none alive releases the wave.
    if (e.EnemyUnit != nullptr && e.EnemyUnit->Tag() == EnemyTag::Boss &&
        !_enemiesContainer.IsAnyBossesAlive()) {
        // From the target of 60 above, one skipped enemy makes it 59; if 9 of the 15 had come out,
        // the new target is 9 + 59 + 1 - 15 = 54, which is the 40 killed, the 5 left over and the
        // 9 spawned.
        _isBossAlive = false;
        // The boss's death ends the wave's spawning: the enemies not yet out are not waited for.
        // The skipped ones were already taken off the target, and are part of the wave's count.
        _targetEnemyKilledCount =
            spawnedEnemiesCountInWave + _targetEnemyKilledCount + _skippedInWave - EnemiesCountInWave();
    }
}

}  // namespace game
