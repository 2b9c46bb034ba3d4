#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/EffectCards/EffectCardWeightedSourceSet.h"
#include "game/Battle/EffectCards/IEffectCardService.h"
#include "game/Utils/Event.h"

namespace engine {
class Application;
}

namespace game {

struct CorePopUpsShowedEvent;
struct EffectCardBattleRunData;
struct EffectCardChallengeChoiceEvent;
struct EnemyKilledEvent;
struct NewWaveEvent;
class BattleRunData;
class HardModeConfig;
class IdleLevelDataHolder;
class LoadingConfig;

// Starts hard mode's card choices: the run's first choice, a regular choice every N waves, and the boss
// challenge whose bar the kills fill. One per battle scene; the counters live in the run's card record.
class HardModeEffectCardEventHandler final : public IEffectCardEventHandler {
public:
    using Dependencies =
        engine::TypeList<engine::ISubscriber<NewWaveEvent>&, engine::ISubscriber<CorePopUpsShowedEvent>&,
                         engine::ISubscriber<EnemyKilledEvent>&,
                         engine::ISubscriber<EffectCardChallengeChoiceEvent>&, IEffectCardService&,
                         const HardModeConfig&, BattleRunData&, EffectCardBattleRunData&,
                         const LoadingConfig&, IdleLevelDataHolder&, engine::Application*>;
    HardModeEffectCardEventHandler(
        engine::ISubscriber<NewWaveEvent>& newWaveSubscriber,
        engine::ISubscriber<CorePopUpsShowedEvent>& popUpsShowedEventSubscriber,
        engine::ISubscriber<EnemyKilledEvent>& enemyKilledEventSubscriber,
        engine::ISubscriber<EffectCardChallengeChoiceEvent>& effectCardChallengeEventSubscriber,
        IEffectCardService& effectCardService, const HardModeConfig& hardModeConfig,
        BattleRunData& battleRunData, EffectCardBattleRunData& effectCardData,
        const LoadingConfig& loadingConfig, IdleLevelDataHolder& idleLevelDataHolder,
        engine::Application* application = nullptr);
    ~HardModeEffectCardEventHandler() override;

    // The bar's new fill, 0 to 1.
    Event<float> OnChallengeFillProgressChanged;
    // The bar became full.
    Event<> OnChallengeReady;

    // A second start logs "Event handle already started" and does nothing.
    void Start() override;
    // Cancels the waits and choices and ends the subscriptions; the handler stays started.
    void Dispose() override;
    // Whether first and regular choices, and the challenge choice, are made automatically.
    void SetAuto(bool isWaveChoiceAutomated, bool isChallengeChoiceAutomated);

    bool IsStarted() const { return _isStarted; }
    bool IsChallengeReady() const { return _isChallengeReady; }
    // The kills counted toward the current challenge over those it needs.
    float ChallengeFill() const;

    // Expires when the handler is destroyed: what outlives it in the battle scene (auto play's
    // controller) checks it before calling in.
    std::weak_ptr<const void> Life() const { return _life; }

private:
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
    engine::Task<void> OnNewWave(std::int32_t waveId, engine::CancellationToken token);
    engine::Task<void> ProcessFirstWaveCardChoice(engine::CancellationToken token);
    void OnEnemyKilled();
    engine::Task<void> OnEffectCardChallengeChoice(engine::CancellationToken token);
    void UpdateChallengeBarProgress();

    engine::ISubscriber<NewWaveEvent>& _newWaveSubscriber;
    engine::ISubscriber<CorePopUpsShowedEvent>& _popUpsShowedEventSubscriber;
    engine::ISubscriber<EnemyKilledEvent>& _enemyKilledEventSubscriber;
    engine::ISubscriber<EffectCardChallengeChoiceEvent>& _effectCardChallengeEventSubscriber;
    IEffectCardService& _effectCardService;
    const HardModeConfig& _hardModeConfig;
    BattleRunData& _battleRunData;
    EffectCardBattleRunData& _effectCardData;
    const LoadingConfig& _loadingConfig;
    IdleLevelDataHolder& _idleLevelDataHolder;
    engine::Application* _application;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<EffectCardWeightedSourceSet> _waveSourceSet;
    std::optional<EffectCardWeightedSourceSet> _bossSourceSet;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    bool _isCorePopUpsShowed = false;
    bool _isStarted = false;
    bool _isChallengeReady = false;
    bool _isWaveAutoChoice = false;
    bool _isChallengeAutoChoice = false;
    bool _isChaptersFirstWave = false;
    std::int32_t _endOfChapterWaveIndex = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
