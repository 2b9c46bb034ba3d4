/*
 * Runs a level wave by wave: Start lays out the waves and launches StartSpawn, which awaits
 * SpawnWave for each one, collects drops, moves the position on and ends in Finish. Events steer
 * it from the side: a boss kill cuts spawning short and starts a timer, and a range upgrade shifts
 * the spawn points. One cancellation source covers the whole wave and another its spawning alone.
 * Each coroutine keeps its own copy of _alive, which Dispose clears, to learn after an await
 * whether the scenario may still be touched.
 */
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"

#include <iterator>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/WhenAll.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/IHudScreen.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Run/WaveProgression/IWaveProgressTracker.h"
#include "game/Battle/Run/WaveProgression/ViewersAdderFactory.h"
#include "game/Battle/Run/WaveProgression/WaveProgressTrackerFactory.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

namespace {
// How long a boss's death plays before the wave may go on: its sinking starts after the burn delay.
constexpr float kBossDeathPlayTime = 0.75f;
}  // namespace

IdleLevelScenario::IdleLevelScenario(
    engine::Container& objectResolver, LevelPassStatisticModule& levelPassStatisticModule,
    engine::IPublisher<KillAllEnemyEvent>& kilAllEnemyPublisher,
    engine::IPublisher<ResourceReceivedInBattleEvent>& getResourcePub,
    engine::IPublisher<NewWaveEvent>& newWavePublisher, IdleLevelDataHolder& idleLevelDataHolder,
    WaveProgressTrackerFactory& waveTrackerFactory, ViewersAdderFactory* viewersAdderFactory,
    UnitSpawner& unitSpawner, IHudScreen* hud, IBattleResourceController& battleResourceController,
    IExperienceController& experienceController, engine::IPublisher<WaveFinishedEvent>& waveFinishedPub,
    engine::IPublisher<BossWaveEndEvent>& bossWaveEndEvent, EnemiesContainer& enemiesContainer,
    engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
    engine::ISubscriber<UpgradeAppliedEvent>& upgradeApplied, engine::FrameLoop& loop)
    : _objectResolver(objectResolver),
      _levelPassStatisticModule(levelPassStatisticModule),
      _kilAllEnemyPublisher(kilAllEnemyPublisher),
      _getResourcePub(getResourcePub),
      _newWavePublisher(newWavePublisher),
      _idleLevelDataHolder(idleLevelDataHolder),
      _waveTrackerFactory(waveTrackerFactory),
      _viewersAdderFactory(viewersAdderFactory),
      _unitSpawner(unitSpawner),
      _hud(hud),
      _battleResourceController(battleResourceController),
      _experienceController(experienceController),
      _waveFinishedPub(waveFinishedPub),
      _bossWaveEndEvent(bossWaveEndEvent),
      _enemiesContainer(enemiesContainer),
      _loop(loop) {
    _bossKilSub = enemyKilled.Subscribe([this](const EnemyKilledEvent& e) { OnEnemyKilled(e); });
    _upgradeSub = upgradeApplied.Subscribe([this](const UpgradeAppliedEvent& e) { OnUpgradeApplied(e); });
}

IdleLevelScenario::~IdleLevelScenario() {
    Dispose();
}

std::optional<WaveProgressEntry> IdleLevelScenario::CurrentWave() const {
    if (_currentWave == _waveProgress.end()) return std::nullopt;
    return *_currentWave;
}

// Zero without a player or a main weapon. Start keeps the result in _attackRange as the baseline
// for OnUpgradeApplied.
float IdleLevelScenario::MainWeaponRange() {
    Weapon* weapon = _player != nullptr ? _player->MainWeapon() : nullptr;
    return weapon != nullptr
               ? _player->Parameters().GetAttackDistance(weapon->Characteristics(), weapon->WeaponSlot())
               : 0.0f;
}

// Call it once per scenario, as BuildWaveProgress appends to _waveProgress without clearing it.
// The spawn loop starts last, when the player, range and wave position are set. Level data of
// another type leaves _levelData null, and StartSpawn then ends without a wave or Finish.
void IdleLevelScenario::Start(Level& level) {
    _level = &level;
    _levelData = dynamic_cast<const IdleLevelData*>(level.Data());
    _player = _objectResolver.TryResolve<IPlayer>();
    _attackRange = MainWeaponRange();
    _progress = 0;
    const std::int32_t skip = BuildWaveProgress();
    OnProgressSet.Invoke();
    _waveLoop = StartSpawn(skip);
}

// Lists the waves of all chapters under run-wide positions, drops passed ones and returns the
// index within this chapter to begin with. With 10 waves in earlier chapters and a held WaveIndex
// of 12, eleven entries are popped, the list begins at 11, _currentWave points at 12 and the
// result is 2.
std::int32_t IdleLevelScenario::BuildWaveProgress() {
    const IdleChapterConfig* config = _idleLevelDataHolder.ChapterConfig;
    const std::int32_t before =
        config != nullptr ? config->GetWavesCountWhenChapterCompleted(_idleLevelDataHolder.ChapterIndex) : 0;
    std::int32_t position = 0;
    const auto add = [&](const IdleLevelData& data) {
        for (const IdleWaveData& wave : data.Waves) _waveProgress.push_back({wave.IsBossWave, position++});
    };
    if (config != nullptr) {
        for (const IdleChapterData& chapter : config->AllChapters()) {
            if (const auto* data = dynamic_cast<const IdleLevelData*>(chapter.LevelData.TryGet())) add(*data);
        }
    } else if (_levelData != nullptr) {
        add(*_levelData);
    }
    const std::int32_t start = _idleLevelDataHolder.WaveIndex;
    for (std::int32_t i = 0; i < start - 1 && !_waveProgress.empty(); ++i) _waveProgress.pop_front();
    _currentWave = _waveProgress.begin();
    if (start + before != 0 && _currentWave != _waveProgress.end()) ++_currentWave;
    WaveIndex = _currentWave != _waveProgress.end() ? _currentWave->GlobalIndex : -1;
    _newWavePublisher.Publish(NewWaveEvent{WaveIndex, true});
    return start - before;
}

// Says whether play ends once waveAdd is added to WaveIndex. With 10 earlier waves and 5 in this
// chapter, WaveIndex 13 plus 1 gives 14, below 15, so false; WaveIndex 14 gives 15, and
// ShouldExitPlaymode decides.
bool IdleLevelScenario::CheckChapter(std::int32_t waveAdd) const {
    const IdleChapterConfig* config = _idleLevelDataHolder.ChapterConfig;
    const std::int32_t index = _idleLevelDataHolder.ChapterIndex;
    if (config == nullptr || index < 0) return true;
    const IdleChapterData* chapter = config->GetChapterByIndex(index);
    const std::int32_t waves = chapter != nullptr ? chapter->WavesCount() : 0;
    const std::int32_t before = config->GetWavesCountWhenChapterCompleted(index);
    if (WaveIndex + waveAdd < waves + before) return false;
    return config->ShouldExitPlaymode(index);
}

bool IdleLevelScenario::LastWave(std::int32_t waveAdd) const {
    if (_currentWave != _waveProgress.end() && std::next(_currentWave) == _waveProgress.end()) return true;
    return CheckChapter(waveAdd);
}

void IdleLevelScenario::UpdateProgress(float progress) {
    _progress = progress;
    OnProgressChanged.Invoke();
}

engine::Task<void> IdleLevelScenario::StartSpawn(std::int32_t skip) {
    const auto alive = _alive;
    if (_levelData == nullptr) co_return;
    const std::vector<IdleWaveData>& waves = _levelData->Waves;
    for (std::size_t i = skip > 0 ? static_cast<std::size_t>(skip) : 0; i < waves.size(); ++i) {
        _localWaveIndex = static_cast<std::int32_t>(i);
        _waveCts.emplace();
        // Held as a local, since the check after the await must not read a member before it knows
        // that the scenario is alive.
        const engine::CancellationToken waveToken = _waveCts->Token();
        co_await SpawnWave(waves[i]);
        // Disposed meanwhile: nothing more is paid and the chapter does not finish.
        if (!*alive || waveToken.IsCancellationRequested()) co_return;
        // Cancelled only after the check above, which takes a cancelled token for a stopped
        // scenario. This ends whatever still runs on the wave's token.
        _waveCts->Cancel();
        _battleResourceController.CollectDrops();
        if (LastWave(1)) {
            ++WaveIndex;
            _waveFinishedPub.Publish(WaveFinishedEvent{_idleLevelDataHolder.Mode, WaveIndex});
            _levelPassStatisticModule.OnWaveStart(_idleLevelDataHolder.Mode, WaveIndex);
            break;
        }
        ++_currentWave;
        WaveIndex = _currentWave != _waveProgress.end() ? _currentWave->GlobalIndex : WaveIndex + 1;
        // Sent while no wave is spawning and before the next one is announced, so it cannot hit
        // the next wave's enemies.
        _kilAllEnemyPublisher.Publish(KillAllEnemyEvent{});
        _newWavePublisher.Publish(NewWaveEvent{WaveIndex, false});
        // A listener of these events may dispose the scenario; going on would spawn another wave
        // or pay the finish rewards.
        if (!*alive) co_return;
    }
    Finish();
}

engine::Task<void> IdleLevelScenario::SpawnWave(const IdleWaveData& wave) {
    const auto alive = _alive;
    const std::int32_t globalIndex =
        _currentWave != _waveProgress.end() ? _currentWave->GlobalIndex : WaveIndex;
    _levelPassStatisticModule.OnWaveStart(_idleLevelDataHolder.Mode, globalIndex);
    _progress = 0;
    const engine::CancellationToken waveToken = _waveCts->Token();
    std::unique_ptr<ViewersAdderBase> viewers;
    if (_viewersAdderFactory != nullptr) {
        viewers = _viewersAdderFactory->Create(wave, waveToken);
        viewers->StartAddingViewers();
    }
    // Raised before spawning begins, because OnEnemyKilled ignores every kill while it is false.
    if (wave.IsBossWave) IsBossAlive = true;
    if (_waveSpawnCts.has_value()) _waveSpawnCts->Cancel();
    // Linked to the wave's token, so ending the wave ends its spawning, while OnEnemyKilled can
    // cancel the spawning alone and leave the wave running for the boss's death.
    _waveSpawnCts.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource({waveToken}));
    std::unique_ptr<IWaveProgressTracker> tracker = _waveTrackerFactory.Create(wave, waveToken);
    tracker->ProgressSink = [this](float p) { UpdateProgress(p); };
    co_await engine::WhenAll(tracker->WaitForWaveCompletion(),
                             _unitSpawner.SpawnTimedWave(wave, _waveSpawnCts->Token(), globalIndex));
    // The sink captures this, so it is cut before the tracker is disposed and no later report
    // reaches the scenario.
    tracker->ProgressSink = nullptr;
    tracker->Dispose();
    if (viewers != nullptr) viewers->Dispose();
    if (!*alive || waveToken.IsCancellationRequested()) co_return;
    PayWaveRewards(wave);
}

// Experience is multiplied by the player's per-wave modifier (1 without a player), given directly
// and announced here: 20 at 1.5 gives 30. Other resources go to the resource controller as
// configured, and a reward whose resource does not resolve is skipped.
void IdleLevelScenario::PayWaveRewards(const IdleWaveData& wave) {
    for (const ResourceRewardData& reward : wave.Rewards) {
        const GameResourceBase* resource = reward.resource.Get();
        if (resource == nullptr) continue;
        if (dynamic_cast<const ExperienceResource*>(resource) != nullptr) {
            const float modifier = _player != nullptr ? _player->Parameters().ExpModifierPerWave() : 1.0f;
            const float amount = modifier * static_cast<float>(reward.resCount);
            _experienceController.AddExpDirectly(amount, false);
            _getResourcePub.Publish(ResourceReceivedInBattleEvent{amount, resource, true});
        } else {
            _battleResourceController.Add(reward, "finishWaveReward");
        }
    }
}

// Acts only when no boss is left alive: with two bosses, the first death leaves one in the
// container and is ignored.
void IdleLevelScenario::OnEnemyKilled(const EnemyKilledEvent& e) {
    if (!IsBossAlive || e.EnemyUnit == nullptr || e.EnemyUnit->Tag() != EnemyTag::Boss ||
        _enemiesContainer.IsAnyBossesAlive())
        return;
    _bossWaveEndEvent.Publish(BossWaveEndEvent{e.EnemyUnit});
    if (_waveSpawnCts.has_value()) _waveSpawnCts->Cancel();
    _unitSpawner.KillAllEnemies(e.KilledByRevive);
    if (_hud != nullptr) _hud->Hide();
    if (_waveCts.has_value()) _bossTimer = BossDeathTimer(kBossDeathPlayTime, _waveCts->Token());
}

// Adds up frame times until they exceed the duration, then shows the HUD and lowers IsBossAlive.
// With 0.75 and frames of 0.25 s, the sums 0.25, 0.5 and 0.75 each wait a frame and 1.0 ends it.
// Cancellation or disposal returns before either change.
engine::Task<void> IdleLevelScenario::BossDeathTimer(float duration, engine::CancellationToken token) {
    const auto alive = _alive;
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += static_cast<float>(_loop.Time().deltaTime);
        if (elapsed > duration) break;
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
        if (!*alive) co_return;
    }
    if (_hud != nullptr) _hud->Show();
    IsBossAlive = false;
}

// Shifts the spawn points by the change in range since it was last measured: from 6 to 8 the shift
// is 2. The range comes from the player's parameters, not from the booster, so they must already
// include the upgrade.
void IdleLevelScenario::OnUpgradeApplied(const UpgradeAppliedEvent& e) {
    if (_player == nullptr || _player->MainWeapon() == nullptr || _level == nullptr) return;
    const auto* modifier = dynamic_cast<const ModifyingParametersBoosterData*>(e.BoosterEffectData);
    if (modifier == nullptr || modifier->parameterType != ParamType::AttackDistance) return;
    const float range = MainWeaponRange();
    const engine::Vector3 at = _player->Transform().Position();
    _level->MoveSpawnPoints(at.x, at.z, range - _attackRange);
    _attackRange = range;
}

// Pays the rewards before OnFinished is raised, and once only, thanks to _isFinished. The level's
// own rewards need a win count of zero; the challenge clear rewards do not depend on that count.
void IdleLevelScenario::Finish() {
    if (_isFinished) return;
    if (_levelData != nullptr && _levelPassStatisticModule.WinCount(_levelData->LevelName(), 0) == 0) {
        for (const ResourceRewardData& reward : _levelData->Rewards)
            _battleResourceController.Add(reward, "finishChapterReward");
    }
    const LevelMode mode = _idleLevelDataHolder.Mode;
    if (LevelModeExtensions::IsChallenge(mode) && _idleLevelDataHolder.ChapterConfig != nullptr) {
        const auto* chapter = dynamic_cast<const ChallengeChapterData*>(
            _idleLevelDataHolder.ChapterConfig->GetChapterByIndex(_idleLevelDataHolder.ChapterIndex));
        if (chapter != nullptr) {
            const std::string source = "clearChallenge" + std::string(engine::EnumName(mode)) + "Level";
            for (const RewardData& entry : chapter->ClearReward) {
                for (const ResourceRewardData& reward : entry.rewardsSet.list)
                    _battleResourceController.Add(reward, source);
            }
        }
    }
    _isFinished = true;
    OnFinished.Invoke();
}

// Runs once, whether called directly or by the destructor. The _alive flag falls before the tokens
// are cancelled, so a coroutine resumed by the cancellation already sees the scenario as gone.
void IdleLevelScenario::Dispose() {
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    _bossKilSub.Dispose();
    if (_waveCts.has_value()) _waveCts->Cancel();
    _upgradeSub.Dispose();
    if (_waveSpawnCts.has_value()) _waveSpawnCts->Cancel();
}

}  // namespace game
