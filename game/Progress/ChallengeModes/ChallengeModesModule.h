#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Utils/Event.h"

namespace game {

class AdModesModule;
class IChallengeStatisticModule;
class GameResourcesModule;
class IAnalyticsProvider;
class IBaseChallengeConfig;
class IChallengeLoading;
class IDefinitionsProvider;
class IdleChapterConfig;
class ILocksResolver;
class IModesAutoRewardProvider;
class IWorldBossChallenge;
class LevelPassStatisticModule;
class LoadingConfig;
class RewardsApplier;
struct AppliedRewardData;

// The side modes behind tickets: whether a mode is open and can be entered (with a ticket or an ad),
// the daily ticket refill, the start and the successful finish of a run, the sweep (a passed level's
// rewards without a battle, with the speedy pass) and the one-time first-clear rewards. Tickets live in
// the wallet, ad entries in AdModesModule, passed levels in ChallengeStatisticModule. Main thread only.
class ChallengeModesModule final : public IChallengeModesModule, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IChallengeModesModule, IDailyResettable>;
    using Dependencies = engine::TypeList<ILocksResolver&, IDefinitionsProvider&, GameResourcesModule&,
                                          IChallengeLoading*, const LoadingConfig&, IModesAutoRewardProvider*,
                                          LevelPassStatisticModule&, IAnalyticsProvider&, RewardsApplier&,
                                          IWorldBossChallenge*, AdModesModule&, IChallengeStatisticModule&>;

    static constexpr std::string_view DailyResetSource = "dailyReset";

    // Every challenge record of the definitions, by mode. Throws InvalidOperationException naming both
    // records when two describe one mode, and naming the record and field for a bad one.
    ChallengeModesModule(ILocksResolver& locksResolver, IDefinitionsProvider& definitionsProvider,
                         GameResourcesModule& gameResourcesModule, IChallengeLoading* loadingModule,
                         const LoadingConfig& loadingConfig, IModesAutoRewardProvider* autoRewardProvider,
                         LevelPassStatisticModule& levelPassStatistic, IAnalyticsProvider& analyticsProvider,
                         RewardsApplier& rewardsApplier, IWorldBossChallenge* worldBossModule,
                         AdModesModule& adModesModule, IChallengeStatisticModule& challengeStatistics);

    // Every challenge record of the definitions, by mode; the same errors as the constructor.
    static std::map<LevelMode, const IBaseChallengeConfig*> BuildConfigMap(IDefinitionsProvider& definitions);

    // The mode's record, or null.
    const IBaseChallengeConfig* GetConfig(LevelMode mode) const;
    const std::map<LevelMode, const IBaseChallengeConfig*>& Configs() const { return _challengeModeConfigs; }
    bool ChallengeUnlocked(const IBaseChallengeConfig& config);
    // The world boss while its event runs; every other mode while unlocked.
    bool CanEnterChallenge(const IBaseChallengeConfig& config);
    bool CanEnterChallengeFree(const IBaseChallengeConfig& config);
    // Whether an ad entry is left today; the tickets are not looked at.
    bool CanEnterChallengeAd(const IBaseChallengeConfig& config);
    std::int64_t GetTicketsCount(const IBaseChallengeConfig& config) const;
    std::int64_t GetTicketsCount(LevelMode mode) const override;
    std::int32_t GetAdWatchedCount(const IBaseChallengeConfig& config);
    // The wave a ByCompletedWavesLock asks for, minus 1; 0 for any other lock.
    std::int32_t GetWaveFromLock(const IBaseChallengeConfig& config) const;
    // The daily refill: every mode's tickets up to its limit, never down.
    void Reset() override;

    bool CanGetAutoRewards() const;
    // The sweep preview of level max(1, the mode's best passed level).
    std::vector<ResourceRewardData> GetAutoRewardsPreview(LevelMode mode);
    std::vector<ResourceRewardData> GetAutoRewardsPreview(LevelMode mode, std::int32_t level);
    // The merged rewards of a sweep of that level; none (logged) without chapters or below level 1.
    // Throws NotImplementedException for a chapter list of another kind.
    std::optional<std::vector<ResourceRewardData>> CalculateAutoRewards(LevelMode mode, std::int32_t level);
    std::vector<AppliedRewardData> GiveAutoRewards(LevelMode mode, std::int32_t level);
    // The whole sweep: the rewards are worked out first, so a sweep with nothing to grant spends no
    // ticket and answers false; then one ticket is spent (false without one), the rewards granted, the
    // analytics sent and ChallengeStateChanged raised.
    bool CalculateResultAutoRewards(LevelMode mode, std::vector<AppliedRewardData>& result,
                                    std::int32_t level);
    void SendAnalytics(LevelMode mode);

    // Loads the battle of the level (Algorithms of the run's start); false, logged, when no chapter is found.
    bool StartChallenge(LevelMode mode, std::int32_t level, std::optional<std::string> sceneOverride);
    // A challenge list: level - 1 above 0, else the best passed level - 1, never below 0; a progress-linked
    // list: the chapter of the campaign's progress. A negative level or another list: index 0, false.
    bool TryGetModeChapterIndex(LevelMode mode, std::int32_t& index, std::int32_t lvl) const override;
    // The rule of TryGetModeChapterIndex for a chapter list (null: none), the mode's best passed level
    // and the campaign's waves reached.
    static bool ChapterIndexOf(const IdleChapterConfig* config, std::int32_t maxPassedLvl,
                               std::int32_t mainWaves, std::int32_t& index, std::int32_t lvl);
    // The number of levels of a challenge list; -1 for any other mode.
    std::int32_t GetChallengeMaxLevel(LevelMode mode) const;
    std::int32_t GetMaxWavePerLvl(LevelMode mode, std::int32_t level) const;
    // A successful run: spends the ticket (ticketless modes succeed without) and records the level.
    bool FinishChallengeRun(LevelMode mode, std::int32_t chapterIndex) override;
    bool CalculateFirstClearRewards(LevelMode mode, std::int32_t level,
                                    std::vector<ResourceRewardData>& rewards);
    bool TryGiveFirstClearRewards(LevelMode mode, std::int32_t level,
                                  std::vector<AppliedRewardData>& applied);
    // Something can be entered, or a first-clear reward collected.
    bool NavigationPoi();

    // Raised after a sweep of a mode.
    Event<LevelMode> ChallengeStateChanged;

private:
    const IdleChapterConfig* FindChaptersConfig(LevelMode mode) const;
    std::string Source(std::string_view format, LevelMode mode) const;

    ILocksResolver& _locksResolver;
    std::map<LevelMode, const IBaseChallengeConfig*> _challengeModeConfigs;
    GameResourcesModule& _gameResourcesModule;
    IDefinitionsProvider& _definitionsProvider;
    IChallengeLoading* _loadingModule;
    const LoadingConfig& _loadingConfig;
    IModesAutoRewardProvider* _autoRewardProvider;
    LevelPassStatisticModule& _levelPassStatistic;
    IAnalyticsProvider& _analyticsProvider;
    RewardsApplier& _rewardsApplier;
    IWorldBossChallenge* _worldBossModule;
    AdModesModule& _adModesModule;
    IChallengeStatisticModule& _challengeStatistics;
};

}  // namespace game
