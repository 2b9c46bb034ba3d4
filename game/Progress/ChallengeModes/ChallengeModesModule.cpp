/*
 * Runs the challenge modes: entry checks, the daily ticket refill, sweeps, first-clear rewards,
 * level starts and finished runs. Entry rules and tickets come from a map of records by mode built
 * in the constructor, while levels and rewards come from the chapter list that LoadingConfig gives
 * for the mode. The class of that list decides the path: ChallengeChaptersConfig is addressed by
 * level, LinkedToProgressChaptersConfig by waves reached. The world boss takes its entry rule and
 * sweep rewards from its own module, which may be absent.
 */
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/ChallengeModes/AdModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeModeConfigBase.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/ChallengeModes/IChallengeLoading.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/ChallengeModes/IWorldBossChallenge.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IModesAutoRewardProvider.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"

namespace game {

namespace {

// Names a record in error messages: by its id if it has one, otherwise by its mode, as in
// "PetShowcase record".
std::string RecordName(const IBaseChallengeConfig& config) {
    if (const auto* byId = dynamic_cast<const IDefinitionById*>(&config)) return byId->Id();
    return std::string(engine::EnumName(config.LevelMode())) + " record";
}

// Sums the entries by resource, in order of first appearance.
std::vector<ResourceRewardData> MergeByResource(const std::vector<const ResourceRewardData*>& entries) {
    std::vector<ResourceRewardData> merged;
    // Runs parallel to merged: sums[i] is the total of merged[i]. The totals are kept in 64 bits
    // because two entries of 2,000,000,000 already overflow 32 bits; the last loop caps that total
    // at 2,147,483,647.
    std::vector<std::int64_t> sums;
    for (const ResourceRewardData* entry : entries) {
        const GameResourceBase* resource = entry->resource.Get();
        // An entry whose reference gives no resource is dropped.
        if (!resource) continue;
        auto found = std::find_if(merged.begin(), merged.end(), [resource](const ResourceRewardData& m) {
            return m.resource.Get() == resource;
        });
        if (found == merged.end()) {
            // The count 0 is filled in by the last loop. Entries are matched by resource alone, so
            // the result is Common whatever grade they had.
            merged.emplace_back(*resource, 0, Grade::Common);
            sums.push_back(entry->resCount);
        } else {
            sums[static_cast<std::size_t>(found - merged.begin())] += entry->resCount;
        }
    }
    // A negative total becomes 0 but keeps its place in the list.
    for (std::size_t i = 0; i < merged.size(); ++i)
        merged[i].resCount = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sums[i], 0, std::numeric_limits<std::int32_t>::max()));
    return merged;
}

}  // namespace

ChallengeModesModule::ChallengeModesModule(
    ILocksResolver& locksResolver, IDefinitionsProvider& definitionsProvider,
    GameResourcesModule& gameResourcesModule, IChallengeLoading* loadingModule,
    const LoadingConfig& loadingConfig, IModesAutoRewardProvider* autoRewardProvider,
    LevelPassStatisticModule& levelPassStatistic, IAnalyticsProvider& analyticsProvider,
    RewardsApplier& rewardsApplier, IWorldBossChallenge* worldBossModule, AdModesModule& adModesModule,
    IChallengeStatisticModule& challengeStatistics)
    : _locksResolver(locksResolver),
      _gameResourcesModule(gameResourcesModule),
      _definitionsProvider(definitionsProvider),
      _loadingModule(loadingModule),
      _loadingConfig(loadingConfig),
      _autoRewardProvider(autoRewardProvider),
      _levelPassStatistic(levelPassStatistic),
      _analyticsProvider(analyticsProvider),
      _rewardsApplier(rewardsApplier),
      _worldBossModule(worldBossModule),
      _adModesModule(adModesModule),
      _challengeStatistics(challengeStatistics) {
    // Throws on a broken or doubled record, so a constructed module has at most one record for
    // each mode.
    _challengeModeConfigs = BuildConfigMap(definitionsProvider);
}

std::map<LevelMode, const IBaseChallengeConfig*> ChallengeModesModule::BuildConfigMap(
    IDefinitionsProvider& definitions) {
    std::map<LevelMode, const IBaseChallengeConfig*> configs;
    for (IBaseChallengeConfig* config : definitions.GetAllOf<IBaseChallengeConfig>()) {
        // Records that implement the interface without this base skip the field checks but still
        // take part in the check for doubled modes.
        if (const auto* base = dynamic_cast<const ChallengeModeConfigBase*>(config))
            base->ValidateBase(RecordName(*config));
        // emplace leaves an existing entry alone, so on a clash `at` points to the earlier record
        // and the message can name both.
        auto [at, added] = configs.emplace(config->LevelMode(), config);
        if (!added) {
            throw engine::InvalidOperationException(
                "Challenge mode configuration \"" + RecordName(*config) + "\": LevelMode " +
                std::string(engine::EnumName(config->LevelMode())) + " is configured already by \"" +
                RecordName(*at->second) + "\"");
        }
    }
    return configs;
}

const IBaseChallengeConfig* ChallengeModesModule::GetConfig(LevelMode mode) const {
    auto found = _challengeModeConfigs.find(mode);
    return found == _challengeModeConfigs.end() ? nullptr : found->second;
}

bool ChallengeModesModule::ChallengeUnlocked(const IBaseChallengeConfig& config) {
    // Lock() is null for a record without a lock; what that means is left to the resolver.
    return _locksResolver.IsUnlocked(config.Lock());
}

bool ChallengeModesModule::CanEnterChallenge(const IBaseChallengeConfig& config) {
    // The world boss ignores the record's lock: it is open while its event is active and closed
    // when there is no world boss module.
    if (config.LevelMode() == LevelMode::WorldBoss)
        return _worldBossModule != nullptr && _worldBossModule->EventActive(false);
    return ChallengeUnlocked(config);
}

bool ChallengeModesModule::CanEnterChallengeFree(const IBaseChallengeConfig& config) {
    return CanEnterChallenge(config) && GetTicketsCount(config) > 0;
}

bool ChallengeModesModule::CanEnterChallengeAd(const IBaseChallengeConfig& config) {
    // With a limit of 3, counts 0, 1 and 2 let the player in and 3 does not.
    return CanEnterChallenge(config) && GetAdWatchedCount(config) < config.AdLimit();
}

std::int64_t ChallengeModesModule::GetTicketsCount(const IBaseChallengeConfig& config) const {
    return GetTicketsCount(config.LevelMode());
}

std::int64_t ChallengeModesModule::GetTicketsCount(LevelMode mode) const {
    const IBaseChallengeConfig* config = GetConfig(mode);
    // A mode without a record or ticket counts as 0 tickets, which also rules out free entry.
    if (!config || !config->Ticket()) return 0;
    return _gameResourcesModule.Count(*config->Ticket());
}

std::int32_t ChallengeModesModule::GetAdWatchedCount(const IBaseChallengeConfig& config) {
    // The key is the mode's enum name, so an ad entry uses up the limit only if it is counted
    // under that same name. Reading may add the counter to the state, which is why this method and
    // its callers are not const.
    return _adModesModule.GetAdCounter(engine::EnumName(config.LevelMode()));
}

std::int32_t ChallengeModesModule::GetWaveFromLock(const IBaseChallengeConfig& config) const {
    // A lock on wave 11 gives 10; any other kind of lock, or none, gives 0.
    if (const auto* byWaves = dynamic_cast<const ByCompletedWavesLock*>(config.Lock()))
        return byWaves->Wave - 1;
    return 0;
}

void ChallengeModesModule::Reset() {
    for (const auto& [mode, config] : _challengeModeConfigs) {
        const GameResourceBase* ticket = config->Ticket();
        if (!ticket) continue;
        // Tops tickets up to the limit and never takes any away. With a limit of 3, a player
        // holding 1 gets 2 more, while one holding 5 has a deficit of -2 and is skipped.
        const std::int64_t deficit =
            std::int64_t{config->TicketLimit()} - _gameResourcesModule.Count(*ticket);
        if (deficit < 1) continue;
        const std::int32_t count = static_cast<std::int32_t>(
            std::min<std::int64_t>(deficit, std::numeric_limits<std::int32_t>::max()));
        _gameResourcesModule.Add(*ticket, count, Grade::Common, DailyResetSource, true, false);
    }
}

bool ChallengeModesModule::CanGetAutoRewards() const {
    return _autoRewardProvider != nullptr && _autoRewardProvider->Active();
}

std::vector<ResourceRewardData> ChallengeModesModule::GetAutoRewardsPreview(LevelMode mode) {
    // With no level passed yet this previews level 1, since CalculateAutoRewards refuses anything
    // lower.
    return GetAutoRewardsPreview(mode, std::max(1, _challengeStatistics.GetChallengeMaxPassedLvl(mode)));
}

std::vector<ResourceRewardData> ChallengeModesModule::GetAutoRewardsPreview(LevelMode mode,
                                                                            std::int32_t level) {
    if (mode == LevelMode::WorldBoss)
        return _worldBossModule ? _worldBossModule->GetResourceRewardsData()
                                : std::vector<ResourceRewardData>{};
    // A failed calculation becomes an empty preview here.
    return CalculateAutoRewards(mode, level).value_or(std::vector<ResourceRewardData>{});
}

std::optional<std::vector<ResourceRewardData>> ChallengeModesModule::CalculateAutoRewards(
    LevelMode mode, std::int32_t level) {
    // Failures return nullopt and are logged, which keeps them apart from a level that merely has
    // no rewards.
    const IdleChapterConfig* chapters = FindChaptersConfig(mode);
    if (!chapters) {
        engine::Log::Error("Error calculating auto rewards: config not found for " +
                           std::string(engine::EnumName(mode)));
        return std::nullopt;
    }
    if (level < 1) {
        engine::Log::Error("Error calculating auto rewards: level is less than 1 (" + std::to_string(level) +
                           ")");
        return std::nullopt;
    }
    std::vector<const ResourceRewardData*> entries;
    std::vector<ResourceRewardData> mainResource;
    if (const auto* challenge = dynamic_cast<const ChallengeChaptersConfig*>(chapters)) {
        // Levels count from 1: in a list of 5 chapters, level 5 reads Chapters[4] and level 6 is
        // refused.
        if (level > static_cast<std::int32_t>(challenge->Chapters.size())) {
            engine::Log::Error("Error calculating auto rewards: level " + std::to_string(level) + " of " +
                               std::string(engine::EnumName(mode)) + " is past its last chapter");
            return std::nullopt;
        }
        const ChallengeChapterData& chapter = challenge->Chapters[static_cast<std::size_t>(level - 1)];
        for (const RewardData& reward : chapter.ClearReward)
            for (const ResourceRewardData& entry : reward.rewardsSet.list) entries.push_back(&entry);
        // May be null. The clear rewards and the collected resource still count then, and only the
        // level and wave rewards drop out.
        const IdleLevelData* levelData = chapter.WaveLevel();
        if (levelData)
            for (const ResourceRewardData& entry : levelData->Rewards) entries.push_back(&entry);
        if (LevelModeExtensions::SaveCollectedResourceInMode(mode)) {
            // entries keeps a plain pointer to this element, so mainResource must outlive the
            // merge and must not grow once the address is taken.
            mainResource.emplace_back(LevelModeExtensions::GetMainResource(mode, _definitionsProvider),
                                      _levelPassStatistic.GetResourceCollectedInLevelMode(mode));
            entries.push_back(&mainResource.back());
        }
        // The order of these steps sets the order of the result, because MergeByResource keeps
        // each resource where it first appears. Wave rewards come last, so they only add new
        // resources behind the others.
        if (levelData)
            for (const IdleWaveData& wave : levelData->Waves)
                for (const ResourceRewardData& entry : wave.Rewards) entries.push_back(&entry);
        return MergeByResource(entries);
    }
    if (const auto* linked = dynamic_cast<const LinkedToProgressChaptersConfig*>(chapters)) {
        const std::int32_t reached = _levelPassStatistic.WavesCount(mode);
        // The waves taken are one fewer than WavesCount and run on across chapters. With a count
        // of 8 and chapters of 5 waves, that is all 5 of the first and 2 of the second. The level
        // has no effect on this kind of list beyond having to be at least 1.
        std::int32_t left = std::max(0, reached - 1);
        for (const LinkedToProgressChapterData& chapter : linked->Chapters) {
            const IdleLevelData* levelData = chapter.WaveLevel();
            if (!levelData) continue;
            for (const IdleWaveData& wave : levelData->Waves) {
                // Leaves only the inner loop; later chapters are still visited but add nothing, as
                // left stays at 0.
                if (left <= 0) break;
                --left;
                for (const ResourceRewardData& entry : wave.Rewards) entries.push_back(&entry);
            }
        }
        mainResource.emplace_back(LevelModeExtensions::GetMainResource(mode, _definitionsProvider),
                                  _levelPassStatistic.GetResourceCollectedInLevelMode(mode));
        entries.push_back(&mainResource.back());
        return MergeByResource(entries);
    }
    // A new class of chapter list needs its own branch above, or a sweep of its mode throws
    // instead of returning nullopt.
    throw engine::NotImplementedException("The sweep of " + std::string(engine::EnumName(mode)) +
                                          " does not know its kind of chapter list");
}

// Grants without taking a ticket; CalculateResultAutoRewards takes the payment before calling
// this. An empty result can mean a failed calculation or a missing world boss module.
std::vector<AppliedRewardData> ChallengeModesModule::GiveAutoRewards(LevelMode mode, std::int32_t level) {
    const std::string source = Source("Auto", mode);
    if (mode == LevelMode::WorldBoss) {
        if (!_worldBossModule) return {};
        // Must stay ahead of GetFullRewardsData, so that the rewards are read after the damage has
        // been added.
        _worldBossModule->AutoAddMaxDamage();
        return _rewardsApplier.ApplyRewards(_worldBossModule->GetFullRewardsData(), source);
    }
    std::optional<std::vector<ResourceRewardData>> rewards = CalculateAutoRewards(mode, level);
    if (!rewards) return {};
    return _rewardsApplier.ApplyRewards(*rewards, source);
}

bool ChallengeModesModule::CalculateResultAutoRewards(LevelMode mode, std::vector<AppliedRewardData>& result,
                                                      std::int32_t level) {
    result.clear();
    const IBaseChallengeConfig* config = GetConfig(mode);
    if (!config || !config->Ticket()) return false;
    // Nothing to grant spends no ticket: the level is checked before the payment.
    if (mode != LevelMode::WorldBoss) {
        // This list serves only as a check; GiveAutoRewards calculates it again after the payment.
        std::optional<std::vector<ResourceRewardData>> rewards = CalculateAutoRewards(mode, level);
        if (!rewards || rewards->empty()) return false;
    } else if (!_worldBossModule) {
        return false;
    }
    // A failed payment leaves result empty, grants nothing and raises no event. For PetShowcase
    // the source text is "AutoPetShowcaseGetPrice".
    if (!_gameResourcesModule.TrySpend(config->Ticket()->Id(), 1, Source("Auto", mode) + "GetPrice", false))
        return false;
    result = GiveAutoRewards(mode, level);
    // Runs after the payment, so tickets_left is the number remaining. Listeners are told last,
    // when tickets and rewards are already up to date.
    SendAnalytics(mode);
    ChallengeStateChanged.Invoke(mode);
    return true;
}

void ChallengeModesModule::SendAnalytics(LevelMode mode) {
    AnalyticsParameters tenjin;
    tenjin.Add("Mode", LevelModeExtensions::Prettify(mode));
    // Uses the same offset as the linked sweep: a WavesCount of 8 is sent as wave 7.
    tenjin.Add("Wave", std::int32_t{_levelPassStatistic.WavesCount(mode) - 1});
    if (mode == LevelMode::WorldBoss && _worldBossModule)
        tenjin.Add("Damage", _worldBossModule->GetMaxDamage());
    _analyticsProvider.TrackEvent("ModeAutoCompleted", tenjin, AnalyticsNetworkType::Tenjin);
    AnalyticsParameters firebase;
    firebase.Add("challenge_name", std::string(engine::EnumName(mode)));
    firebase.Add("tickets_left", GetTicketsCount(mode));
    _analyticsProvider.TrackEvent("challenge_sweep", firebase, AnalyticsNetworkType::Firebase);
}

bool ChallengeModesModule::StartChallenge(LevelMode mode, std::int32_t level,
                                          std::optional<std::string> sceneOverride) {
    std::int32_t index = 0;
    // The index is looked up only when there is a loading module; if either is missing, nothing is
    // loaded.
    if (!_loadingModule || !TryGetModeChapterIndex(mode, index, level)) {
        engine::Log::Error("Could not start challenge " + std::string(engine::EnumName(mode)));
        return false;
    }
    _loadingModule->LoadChallengeByChapterIndex(mode, index, std::move(sceneOverride));
    return true;
}

bool ChallengeModesModule::TryGetModeChapterIndex(LevelMode mode, std::int32_t& index,
                                                  std::int32_t lvl) const {
    const IdleChapterConfig* config = FindChaptersConfig(mode);
    // A missing list is null, which the cast passes on as not linked, and ChapterIndexOf then
    // returns false. Linked lists follow the waves of the Main mode, whichever mode was asked for.
    const bool linked = dynamic_cast<const LinkedToProgressChaptersConfig*>(config) != nullptr;
    return ChapterIndexOf(config, linked ? 0 : _challengeStatistics.GetChallengeMaxPassedLvl(mode),
                          linked ? _levelPassStatistic.WavesCount(LevelMode::Main) : 0, index, lvl);
}

bool ChallengeModesModule::ChapterIndexOf(const IdleChapterConfig* config, std::int32_t maxPassedLvl,
                                          std::int32_t mainWaves, std::int32_t& index, std::int32_t lvl) {
    index = 0;
    if (!config) return false;
    // A linked list ignores lvl. When no chapter fits the progress, or it is not found in
    // AllChapters, index is 0 and the call still succeeds.
    if (const auto* linked = dynamic_cast<const LinkedToProgressChaptersConfig*>(config)) {
        if (const LinkedToProgressChapterData* chapter = linked->GetChapterByPlayerProgress(mainWaves))
            index = std::max(0, linked->AllChapters().IndexOf(*chapter));
        return true;
    }
    if (!dynamic_cast<const ChallengeChaptersConfig*>(config)) return false;
    // Turns a level counted from 1 into an index counted from 0: level 4 gives 3, and level 0 with
    // a best level of 6 gives 5.
    if (lvl < 0) return false;
    // Level 0 replays the best passed level; with none passed that is the first chapter.
    index = lvl > 0 ? lvl - 1 : std::max(0, maxPassedLvl - 1);
    return true;
}

std::int32_t ChallengeModesModule::GetChallengeMaxLevel(LevelMode mode) const {
    const IdleChapterConfig* config = FindChaptersConfig(mode);
    // -1 means that the mode has no levels of its own: its list is missing or is not a
    // ChallengeChaptersConfig.
    if (!dynamic_cast<const ChallengeChaptersConfig*>(config)) return -1;
    return static_cast<std::int32_t>(config->AllChapters().size());
}

std::int32_t ChallengeModesModule::GetMaxWavePerLvl(LevelMode mode, std::int32_t level) const {
    const IdleChapterConfig* config = FindChaptersConfig(mode);
    if (!dynamic_cast<const ChallengeChaptersConfig*>(config)) return -1;
    return config->GetWavesCountWhenChapterCompleted(level);
}

bool ChallengeModesModule::FinishChallengeRun(LevelMode mode, std::int32_t chapterIndex) {
    if (!LevelModeExtensions::IsChallenge(mode)) return false;
    bool success = false;
    // These two modes finish without a ticket being spent here. For the others the ticket is paid
    // now, not at the start, and the run counts only if the payment succeeds.
    if (mode == LevelMode::PetShowcase || mode == LevelMode::WorldBoss) {
        success = true;
    } else if (const IBaseChallengeConfig* config = GetConfig(mode); config && config->Ticket()) {
        success = _gameResourcesModule.TrySpend(config->Ticket()->Id(), 1, Source("challenge", mode), false);
    }
    // chapterIndex counts from 0 and passed levels from 1, so finishing index 0 records level 1.
    // Modes with another kind of list record no level.
    if (success && dynamic_cast<const ChallengeChaptersConfig*>(FindChaptersConfig(mode)))
        _challengeStatistics.SetChallengeMaxPassedLvl(mode, chapterIndex + 1);
    return success;
}

bool ChallengeModesModule::CalculateFirstClearRewards(LevelMode mode, std::int32_t level,
                                                      std::vector<ResourceRewardData>& rewards) {
    rewards.clear();
    const auto* config = dynamic_cast<const ChallengeChaptersConfig*>(FindChaptersConfig(mode));
    // rewards was cleared above, so a refused level leaves it empty rather than holding an earlier
    // result.
    if (level <= 0 || !config || level > static_cast<std::int32_t>(config->Chapters.size())) return false;
    for (const RewardData& reward : config->Chapters[static_cast<std::size_t>(level - 1)].FirstClearRewards)
        for (const ResourceRewardData& entry : reward.rewardsSet.list) rewards.push_back(entry);
    const GameResourceBase& main = LevelModeExtensions::GetMainResource(mode, _definitionsProvider);
    // Moves the mode's main resource to the front and keeps the order otherwise: A, main, B
    // becomes main, A, B. Entries are not merged, so a resource can appear twice.
    std::stable_partition(rewards.begin(), rewards.end(),
                          [&main](const ResourceRewardData& entry) { return entry.resource.Get() == &main; });
    return true;
}

bool ChallengeModesModule::TryGiveFirstClearRewards(LevelMode mode, std::int32_t level,
                                                    std::vector<AppliedRewardData>& applied) {
    applied.clear();
    std::vector<ResourceRewardData> rewards;
    if (!_challengeStatistics.CanCollectFirstClearReward(mode, level)) return false;
    if (!CalculateFirstClearRewards(mode, level, rewards)) return false;
    applied = _rewardsApplier.ApplyRewards(rewards, Source("challenge", mode) + "FirstClear");
    // Marked only after the rewards are applied, so an exception from ApplyRewards leaves the
    // level unmarked. A level with an empty reward list is marked too, because its calculation
    // succeeds.
    _challengeStatistics.SetChallengeRewardsCollected(mode, level);
    return true;
}

bool ChallengeModesModule::NavigationPoi() {
    for (const auto& [mode, config] : _challengeModeConfigs)
        if (CanEnterChallengeFree(*config) || CanEnterChallengeAd(*config)) return true;
    // Goes through every LevelMode value rather than the map, so an uncollected first-clear reward
    // counts even for a mode without a record.
    for (const LevelMode mode : engine::EnumValues<LevelMode>())
        if (_challengeStatistics.CanGetAnyFirstClearReward(mode)) return true;
    return false;
}

const IdleChapterConfig* ChallengeModesModule::FindChaptersConfig(LevelMode mode) const {
    // GetChaptersConfig reports a mode it has no list for by throwing; null lets callers test the
    // result and pass it straight to dynamic_cast. Other exceptions go through.
    try {
        return &_loadingConfig.GetChaptersConfig(mode);
    } catch (const engine::NotImplementedException&) {
        return nullptr;
    }
}

// format is a plain prefix, not a pattern: "Auto" and PetShowcase give "AutoPetShowcase". Renaming
// a mode therefore changes the source texts passed along with payments and rewards.
std::string ChallengeModesModule::Source(std::string_view format, LevelMode mode) const {
    return std::string(format) + std::string(engine::EnumName(mode));
}

}  // namespace game
