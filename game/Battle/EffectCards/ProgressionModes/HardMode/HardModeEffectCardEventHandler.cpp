/*
 * Turns battle messages into hard-mode card choices and passes them to the effect card service.
 * Start makes a cancellation token, subscribes and builds the wave and boss pool sets; Dispose
 * cancels the token and drops the subscriptions. New waves lead to a first choice and then to
 * regular ones at an interval, while kills fill a challenge that a separate message turns into a
 * boss choice. Start wave, kill progress and challenge number live in run data passed in from
 * outside. The coroutines run detached, so those started by messages copy the alive flag and test
 * it after waiting.
 */
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardBattleRunData.h"
#include "game/Battle/EffectCards/EffectCardCheats.h"
#include "game/Battle/EffectCards/EffectCardEvents.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {
namespace {

// Game seconds between the start-of-battle pop-ups and a chapter's first choice.
constexpr double kFirstWaveDelay = 0.2;

// The configured pools, of one source type only when `only` is given.
std::vector<std::unique_ptr<IEffectCardSource>> PoolsOf(
    const std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>>& configs,
    std::optional<DualEffectSourceType> only = std::nullopt) {
    std::vector<std::unique_ptr<IEffectCardSource>> pools;
    pools.reserve(configs.size());
    for (const auto& config : configs) {
        const DualEffectCardSourceScriptableObject* pool = config.Get();
        // With no filter every resolved pool is taken. A filter of Random would match just the
        // pools marked Random, so callers wanting the whole list leave the filter out.
        if (pool && (!only || pool->SourceType() == *only))
            pools.push_back(std::make_unique<DualEffectCardSource>(*pool));
    }
    return pools;
}

}  // namespace

HardModeEffectCardEventHandler::HardModeEffectCardEventHandler(
    engine::ISubscriber<NewWaveEvent>& newWaveSubscriber,
    engine::ISubscriber<CorePopUpsShowedEvent>& popUpsShowedEventSubscriber,
    engine::ISubscriber<EnemyKilledEvent>& enemyKilledEventSubscriber,
    engine::ISubscriber<EffectCardChallengeChoiceEvent>& effectCardChallengeEventSubscriber,
    IEffectCardService& effectCardService, const HardModeConfig& hardModeConfig, BattleRunData& battleRunData,
    EffectCardBattleRunData& effectCardData, const LoadingConfig& loadingConfig,
    IdleLevelDataHolder& idleLevelDataHolder, engine::Application* application)
    : _newWaveSubscriber(newWaveSubscriber),
      _popUpsShowedEventSubscriber(popUpsShowedEventSubscriber),
      _enemyKilledEventSubscriber(enemyKilledEventSubscriber),
      _effectCardChallengeEventSubscriber(effectCardChallengeEventSubscriber),
      _effectCardService(effectCardService),
      _hardModeConfig(hardModeConfig),
      _battleRunData(battleRunData),
      _effectCardData(effectCardData),
      _loadingConfig(loadingConfig),
      _idleLevelDataHolder(idleLevelDataHolder),
      _application(application) {}

// Dispose runs while the members are still intact; the flag is then cleared for coroutines that
// resume later.
HardModeEffectCardEventHandler::~HardModeEffectCardEventHandler() {
    Dispose();
    *_alive = false;
}

void HardModeEffectCardEventHandler::Start() {
    if (_isStarted) {
        engine::Log::Error("Event handle already started");
        return;
    }
    _cts = std::make_unique<engine::CancellationTokenSource>();
    // Captured by value in the callbacks, because they run long after this local is gone.
    const engine::CancellationToken token = _cts->Token();
    _subscriptions.push_back(_newWaveSubscriber.Subscribe(
        [this, token](const NewWaveEvent& e) { OnNewWave(e.GlobalIdx, token).Forget(); }));
    _subscriptions.push_back(_popUpsShowedEventSubscriber.Subscribe(
        [this](const CorePopUpsShowedEvent&) { _isCorePopUpsShowed = true; }));
    _subscriptions.push_back(
        _enemyKilledEventSubscriber.Subscribe([this](const EnemyKilledEvent&) { OnEnemyKilled(); }));
    _subscriptions.push_back(
        _effectCardChallengeEventSubscriber.Subscribe([this, token](const EffectCardChallengeChoiceEvent&) {
            OnEffectCardChallengeChoice(token).Forget();
        }));
    // The sets are kept in the handler because the service takes them by reference for the whole
    // length of a choice.
    _waveSourceSet.emplace(PoolsOf(_hardModeConfig.DualEffectCardSources()),
                           EffectCardSelectionType::HardModeWave);
    _bossSourceSet.emplace(PoolsOf(_hardModeConfig.ChallengeDualEffectCardSources()),
                           EffectCardSelectionType::HardModeBoss);
    // The run data may already hold progress, so the bar is given its value now rather than at the
    // first kill.
    UpdateChallengeBarProgress();
    _isStarted = true;
    _isChaptersFirstWave = true;
}

// Can run twice, as when the destructor follows an explicit call: the second time there is no
// token source and no subscription left.
void HardModeEffectCardEventHandler::Dispose() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    _subscriptions.clear();
}

// The flags are read when a choice begins, so a change affects the next choice and not one already
// open.
void HardModeEffectCardEventHandler::SetAuto(bool isWaveChoiceAutomated, bool isChallengeChoiceAutomated) {
    _isWaveAutoChoice = isWaveChoiceAutomated;
    _isChallengeAutoChoice = isChallengeChoiceAutomated;
}

float HardModeEffectCardEventHandler::ChallengeFill() const {
    const std::int32_t requirement = _hardModeConfig.ChallengeRequirement(_effectCardData.ChallengeNumber);
    // Avoids dividing by zero and shows a full bar. Otherwise 5 kills of a required 20 give 0.25.
    if (requirement <= 0) return 1;
    return static_cast<float>(_effectCardData.ChallengeProgressValue) / static_cast<float>(requirement);
}

engine::Task<void> HardModeEffectCardEventHandler::OnNewWave(std::int32_t waveId,
                                                             engine::CancellationToken token) {
    // This copy lives in the coroutine's frame, so it stays readable even if the handler is
    // destroyed during a wait.
    const std::shared_ptr<bool> alive = _alive;
    if (_isChaptersFirstWave) {
        const IdleChapterConfig& chapters = _loadingConfig.GetChaptersConfig(_idleLevelDataHolder.Mode);
        std::int32_t index = 0;
        // When no chapter contains the wave, the stored end index keeps its earlier value.
        if (const IdleChapterData* chapter = chapters.GetChapterByWaveIndex(waveId, index))
            _endOfChapterWaveIndex = chapters.GetWavesCountWhenChapterCompleted(*chapter);
        // Cleared before the first wait, so a wave that starts meanwhile does not go through this
        // block again.
        _isChaptersFirstWave = false;
        // A named predicate: GCC 12 destroys a closure made inside a co_await expression twice.
        auto popUpsShown = [this, alive] { return !*alive || _isCorePopUpsShowed; };
        co_await engine::WaitUntil(popUpsShown, token);
        // The predicate also ends the wait when the handler is gone, so the reason for waking has
        // to be told apart here.
        if (!*alive || token.IsCancellationRequested()) co_return;
        co_await engine::Delay(kFirstWaveDelay, token);
        if (!*alive) co_return;
    }
    // Tested before the start wave is recorded, so this wave brings no choice of any kind and
    // cannot become the start wave.
    if (waveId == _endOfChapterWaveIndex) co_return;
    // The value -1 marks a run that has no start wave yet. Later intervals are counted from the
    // wave stored here, even if the first choice turns out to be switched off.
    if (_effectCardData.StartWave == -1) {
        _effectCardData.StartWave = waveId;
        engine::Log::Info("[HardModeEffectCardEventHandler] First Wave card choice.");
        co_await ProcessFirstWaveCardChoice(token);
        co_return;
    }
    const std::int32_t interval = _hardModeConfig.WaveIntervalForEffectCardChoice();
    // An interval of 0 (or below) offers no regular choice.
    const bool onInterval = interval > 0 && (waveId - _effectCardData.StartWave) % interval == 0;
    // The new-chapter flag brings a choice on a wave off the interval too, and also when the
    // interval is 0. With a start on wave 3 and an interval of 5, wave 8 qualifies by (8 - 3) % 5
    // == 0.
    if (onInterval || _effectCardData.IsCardChoiceOverNewChapter) {
        engine::Log::Info("[HardModeEffectCardEventHandler] Regular wave card choice.");
        co_await _effectCardService.ProcessEffectCardSetsChoice(*_waveSourceSet, 1, _isWaveAutoChoice, token);
    }
}

engine::Task<void> HardModeEffectCardEventHandler::ProcessFirstWaveCardChoice(
    engine::CancellationToken token) {
    if (!_hardModeConfig.GiveEffectCardSetChoiceAtStart()) co_return;
    const bool random = _hardModeConfig.StartCardSourceType() == DualEffectSourceType::Random;
    const auto& configs = _hardModeConfig.DualEffectCardSources();
    std::vector<std::unique_ptr<IEffectCardSource>> pools =
        random ? PoolsOf(configs) : PoolsOf(configs, _hardModeConfig.StartCardSourceType());
    if (pools.empty() && !random) {
        // A rarity no wave pool has would leave the first window with nothing to draw.
        engine::Log::Warning("HardModeConfig: no wave pool of the start card source type " +
                             std::string(engine::EnumName(_hardModeConfig.StartCardSourceType())) +
                             "; the first choice draws from every wave pool");
        // Pools that were empty without a filter stay empty, so this second attempt is made just
        // for a named rarity.
        pools = PoolsOf(configs);
    }
    // A local set serves this one choice. It lives in the coroutine's frame, and the co_await
    // below keeps it there until the service has finished with the reference.
    EffectCardWeightedSourceSet set(std::move(pools), EffectCardSelectionType::HardModeFirst);
    if (token.IsCancellationRequested()) co_return;
    co_await _effectCardService.ProcessEffectCardSetsChoice(set, 1, _isWaveAutoChoice, token);
}

void HardModeEffectCardEventHandler::OnEnemyKilled() {
    // Kills beyond the requirement are not carried over to the next challenge.
    if (_isChallengeReady) return;
    ++_effectCardData.ChallengeProgressValue;
    // With a requirement of 10, kills 1 to 9 move the bar and the tenth raises the ready event
    // instead of a bar update.
    if (_effectCardData.ChallengeProgressValue <
        _hardModeConfig.ChallengeRequirement(_effectCardData.ChallengeNumber)) {
        UpdateChallengeBarProgress();
        return;
    }
    _isChallengeReady = true;
    OnChallengeReady.Invoke();
}

engine::Task<void> HardModeEffectCardEventHandler::OnEffectCardChallengeChoice(
    engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    // The cheat opens a boss choice without a filled challenge.
    if (!_isChallengeReady && !InfinityRerollCheatOn(_battleRunData, _application)) co_return;
    // A request while another choice runs waits for it, so the challenge is neither refused nor
    // counted without its own choice.
    if (_effectCardService.IsInProgress().Value()) {
        auto choiceOver = [this, alive] { return !*alive || !_effectCardService.IsInProgress().Value(); };
        co_await engine::WaitUntil(choiceOver, token);
        if (!*alive || token.IsCancellationRequested()) co_return;
        // The state may have changed during the wait, so the entry condition is tested again.
        if (!_isChallengeReady && !InfinityRerollCheatOn(_battleRunData, _application)) co_return;
    }
    // Progress and number change before the choice opens, so a cancelled choice still uses up the
    // challenge. With a base of 10 and 5 additional, the first one taken raises the requirement
    // from 10 to 15.
    _effectCardData.ChallengeProgressValue = 0;
    ++_effectCardData.ChallengeNumber;
    co_await _effectCardService.ProcessEffectCardSetsChoice(*_bossSourceSet, 1, _isChallengeAutoChoice,
                                                            token);
    // The scene may have been torn down while the window was open, so the members are off limits
    // until this passes.
    if (!*alive) co_return;
    UpdateChallengeBarProgress();
    // Kept set during the choice, so kills reported meanwhile do not count towards the next
    // challenge.
    _isChallengeReady = false;
}

void HardModeEffectCardEventHandler::UpdateChallengeBarProgress() {
    // With nobody listening the fill is not computed at all.
    if (OnChallengeFillProgressChanged.HasHandlers()) OnChallengeFillProgressChanged.Invoke(ChallengeFill());
}

}  // namespace game
