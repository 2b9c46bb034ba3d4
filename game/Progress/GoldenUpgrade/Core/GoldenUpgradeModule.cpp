/*
 * Runs an upgrade in two tiers: stats rise step by step for coins, and once all reach the current
 * level's cap, a level-up resets them and moves to the next progression entry. The constructor
 * prepares sums and multipliers, so a stat's value is its finished levels plus the current steps,
 * times the multiplier. CanUpgradeStat and CanLevelUp decide; TryUpgradeStat and TryLevelUp ask
 * them first, then change the state, pay, report and publish booster differences. Saved levels are
 * read through State(), which pads the stat list on first use.
 */
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeType.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

namespace {

constexpr std::string_view CoinsId = "Coins_Res";
// A compile-time constant, as TryLevelUp sizes a std::array with it.
constexpr std::size_t Stats = GoldenUpgradeBoostersConfig::StatCount;

}  // namespace

GoldenUpgradeModule::GoldenUpgradeModule(LazyState<GoldenUpgradeState>& state,
                                         IDefinitionsProvider& definitions, ILevelPassStatistic& levelPass,
                                         GameResourcesModule& wallet, ILocksResolver& locks,
                                         IAnalyticsProvider& analytics,
                                         engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                                         engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                                         engine::IPublisher<AfterStatChanged>& afterStatChanged,
                                         engine::IPublisher<FeatureChangeEvent>& featureChanged)
    : MetaModuleBase(state, "game::GoldenUpgradeModule"),
      _config(definitions.Get<GoldenUpgradeBoostersConfig>()),
      _levelPass(levelPass),
      _wallet(wallet),
      _locks(locks),
      _analytics(analytics),
      _applyBoosterEffect(applyBoosterEffect),
      _beforeStatChanged(beforeStatChanged),
      _afterStatChanged(afterStatChanged),
      _featureChanged(featureChanged) {
    // The position in _levels is the total level at which an entry applies, so the order received
    // here matters: entry 0 is in force at total level 0.
    for (const GoldenUpgradeProgressionConfig* level : definitions.GetAllOf<GoldenUpgradeProgressionConfig>())
        _levels.push_back(level);
    // Accumulated in single precision, in rising level order.
    for (std::size_t s = 0; s < Stats; ++s) {
        // Entry n of a stat's list is its gain from levels 0 to n with every step bought. Values
        // of 2 and 3 per step with caps of 10 and 5 give 20 and 35.
        float sum = 0.0f;
        for (const GoldenUpgradeProgressionConfig* level : _levels) {
            sum += level->GetStatValue(static_cast<std::int32_t>(s)) *
                   static_cast<float>(level->MaxLevelForEachStat);
            _cumulative[s].push_back(sum);
        }
    }
    // One entry longer than _levels: index 0 is the multiplier before any level-up. The increases
    // are added, not multiplied: 0.5 and 0.25 give 1, 1.5 and 1.75.
    _multipliers.push_back(1.0f);
    for (const GoldenUpgradeProgressionConfig* level : _levels)
        _multipliers.push_back(_multipliers.back() + level->MultiplierIncrease);
}

// Members of this class reach the saved state through here and not through the base, so that
// indexing by a configured stat is valid. A list of two levels with four configured stats gains
// two zeros; later calls skip the test.
GoldenUpgradeState& GoldenUpgradeModule::State() {
    GoldenUpgradeState& state = MetaModuleBase::State();
    if (!_padded) {
        // Never shortened: a stat level saved beyond the stats is kept.
        if (state.StatLevels.size() < _config.Stats.size()) state.StatLevels.resize(_config.Stats.size(), 0);
        _padded = true;
    }
    return state;
}

bool GoldenUpgradeModule::IsUnlocked() const {
    return _locks.IsUnlocked(_config.FeatureLock.get());
}

bool GoldenUpgradeModule::IsUnlocked(std::int32_t& wave) const {
    const auto* byWaves = dynamic_cast<const ByCompletedWavesLock*>(_config.FeatureLock.get());
    // An absent lock casts to null like a lock of another kind, so both report wave 0.
    wave = byWaves ? byWaves->Wave : 0;
    return IsUnlocked();
}

// State() is not const because it may pad the list, hence the const_cast in this and the other
// const readers.
std::int32_t GoldenUpgradeModule::GetCurrentTotalLevel() const {
    // Clamped on every read, never rewritten: the configuration may have lost levels.
    return std::clamp(const_cast<GoldenUpgradeModule*>(this)->State().LevelUpsCount, 0, MaxLevel());
}

std::int32_t GoldenUpgradeModule::GetStatLevel(std::int32_t index) const {
    // at() throws std::out_of_range for an index past the list; a negative index becomes a huge
    // unsigned one and throws too.
    return const_cast<GoldenUpgradeModule*>(this)->State().StatLevels.at(static_cast<std::size_t>(index));
}

bool GoldenUpgradeModule::LevelsAvailable() const {
    return MaxLevel() > 0 && GetCurrentTotalLevel() < MaxLevel();
}

const GoldenUpgradeProgressionConfig* GoldenUpgradeModule::Current() const {
    if (_levels.empty()) return nullptr;
    // At the maximum the index stays on the last entry: with 5 levels, total level 5 still gives
    // entry 4. Null comes back only for an empty table, so callers test LevelsAvailable before
    // they use the result.
    return _levels[static_cast<std::size_t>(std::min(GetCurrentTotalLevel(), MaxLevel() - 1))];
}

float GoldenUpgradeModule::GetStatTotalValue(std::int32_t index) const {
    const std::size_t s = static_cast<std::size_t>(index);
    const std::int32_t level = GetCurrentTotalLevel();
    // The sum up to level - 1 covers the finished levels, and the current level adds only its
    // bought steps. With sums of 20 and 35, total level 1, 3 per step and stat level 4, the value
    // is 20 + 12 = 32. At the maximum there is no current level, so the sum stands alone.
    float value = level > 0 ? _cumulative.at(s)[static_cast<std::size_t>(level - 1)] : 0.0f;
    if (level < MaxLevel())
        value += _levels[static_cast<std::size_t>(level)]->GetStatValue(index) *
                 static_cast<float>(GetStatLevel(index));
    return value;
}

float GoldenUpgradeModule::GetStatTotalValueWithMultiplier(std::int32_t index) const {
    return GetCurrentMultiplier() * GetStatTotalValue(index);
}

float GoldenUpgradeModule::GetMultiplierAtLevel(std::int32_t level) const {
    return _multipliers.at(static_cast<std::size_t>(level));
}

float GoldenUpgradeModule::GetNextLevelMultiplier() const {
    const std::int32_t next = GetCurrentTotalLevel() + 1;
    // -1 stands for no next level, as the table has no entry past the maximum.
    return next > MaxLevel() ? -1.0f : GetMultiplierAtLevel(next);
}

bool GoldenUpgradeModule::HasAnyAvailableLevels(const GoldenUpgradeProgressionConfig*& current) const {
    // Set also when the answer is false: the last entry at the maximum level, null without levels.
    current = Current();
    return LevelsAvailable();
}

bool GoldenUpgradeModule::HasCoins(std::int32_t price) {
    return _wallet.Count(CoinsId) >= price;
}

GoldenUpgradeResult GoldenUpgradeModule::CanUpgradeStat(std::int32_t index, std::int32_t& price) {
    const GoldenUpgradeProgressionConfig* current = Current();
    // LevelsAvailable has to come first, since current is null when there are no levels.
    if (LevelsAvailable() && GetStatLevel(index) < current->MaxLevelForEachStat) {
        price = current->StatUpgradePrice;
        return HasCoins(price) ? GoldenUpgradeResult::CanLevelUp : GoldenUpgradeResult::NotEnoughMoney;
    }
    // Reached by a finished progression and also by a stat at this level's cap; the latter can
    // rise again once TryLevelUp has reset it.
    price = 0;
    return GoldenUpgradeResult::MaxLevelReached;
}

GoldenUpgradeResult GoldenUpgradeModule::CanLevelUp(std::int32_t& price, std::int32_t& wave) {
    if (!LevelsAvailable()) {
        price = 0;
        wave = 0;
        return GoldenUpgradeResult::MaxLevelReached;
    }
    const GoldenUpgradeProgressionConfig* current = Current();
    price = current->LevelUpPrice;
    wave = current->WaveToUnlockLevelUp;
    // The obstacles are combined as flags, so a caller learns of several at once, such as
    // unfinished stats together with too few coins. TryLevelUp goes on only if none was added.
    GoldenUpgradeResult result = GoldenUpgradeResult::CanLevelUp;
    for (const std::int32_t level : State().StatLevels) {
        if (level < current->MaxLevelForEachStat) {
            result = result | GoldenUpgradeResult::NotAllStatsMaxed;
            break;
        }
    }
    // The count has to pass the configured wave: with wave 20, a count of 20 still blocks and 21
    // opens the level-up.
    if (_levelPass.WavesCount(LevelMode::Main) <= wave)
        result = result | GoldenUpgradeResult::NotUnlockedWave;
    if (!HasCoins(price)) result = result | GoldenUpgradeResult::NotEnoughMoney;
    return result;
}

void GoldenUpgradeModule::Pay(std::int32_t price) {
    // A free purchase spends nothing; otherwise the check came first, so the spend's own answer adds
    // nothing.
    if (price <= 0) return;
    (void)_wallet.TrySpend(CoinsId, price, "GoldenUpgrade");
}

// Both callers change the state first, so the event carries the levels after the upgrade;
// following a total level-up the reset stats are sent as 0.
void GoldenUpgradeModule::SendUpgradeAnalytics(std::string_view upgradeType, std::int32_t price) {
    const auto& levels = State().StatLevels;
    // A position the list does not have is reported as 0 instead of being read out of range.
    auto levelOf = [&levels](std::size_t i) { return i < levels.size() ? levels[i] : 0; };
    AnalyticsParameters parameters;
    parameters.Add("UpgradeType", std::string(upgradeType));
    parameters.Add("CoinsPrice", std::to_string(price));
    parameters.Add("TotalLevel", GetCurrentTotalLevel());
    parameters.Add("DamageLevel", levelOf(0));
    parameters.Add("HpLevel", levelOf(1));
    parameters.Add("CoinsLevel", levelOf(2));
    parameters.Add("ExpLevel", levelOf(3));
    parameters.Add("MaxWave", _levelPass.WavesCount(LevelMode::Main));
    _analytics.TrackEvent("GoldenUpgrade", parameters, AnalyticsNetworkType::Tenjin);
}

// Sends the difference and not the new total: 32 before and 35 now publish 3. The old value must
// therefore be taken before the state changes, with the multiplier included.
void GoldenUpgradeModule::PublishBoosterChange(std::size_t stat, float oldValue) {
    const float now = GetStatTotalValueWithMultiplier(static_cast<std::int32_t>(stat));
    _applyBoosterEffect.Publish(ApplyBoosterEffectEvent{_config.Stats[stat].Booster.Get(), Faction::Player,
                                                        now - oldValue, EquipType::None});
}

bool GoldenUpgradeModule::TryUpgradeStat(std::int32_t index, GoldenUpgradeResult& state) {
    std::int32_t price = 0;
    state = CanUpgradeStat(index, price);
    if (state != GoldenUpgradeResult::CanLevelUp) return false;
    const float old = GetStatTotalValueWithMultiplier(index);
    // Plain indexing is enough here: a CanLevelUp answer means that GetStatLevel has already
    // passed the same index through at().
    ++State().StatLevels[static_cast<std::size_t>(index)];
    State().SetChanged();
    Pay(price);
    SendUpgradeAnalytics(engine::EnumName(static_cast<GoldenUpgradeType>(index)), price);
    StateUpdated.Invoke();
    // The before and after events enclose the booster difference, so PublishBoosterChange has to
    // stay between them.
    _beforeStatChanged.Publish(BeforeStatChanged{});
    PublishBoosterChange(static_cast<std::size_t>(index), old);
    _featureChanged.Publish(FeatureChangeEvent{GameFeature::GoldenUpgrade});
    _afterStatChanged.Publish(AfterStatChanged{});
    return true;
}

bool GoldenUpgradeModule::TryLevelUp(GoldenUpgradeResult& state, std::int32_t& wave) {
    std::int32_t price = 0;
    state = CanLevelUp(price, wave);
    if (state != GoldenUpgradeResult::CanLevelUp) return false;
    // Taken for all stats before LevelUpsCount rises, because the new level changes the multiplier
    // of every stat at once.
    std::array<float, Stats> old{};
    for (std::size_t s = 0; s < Stats; ++s)
        old[s] = GetStatTotalValueWithMultiplier(static_cast<std::int32_t>(s));
    _beforeStatChanged.Publish(BeforeStatChanged{});
    ++State().LevelUpsCount;
    for (std::size_t s = 0; s < Stats; ++s) {
        // The reset must precede the publish, or the old steps would be counted again at the new
        // level's value. A stat maxed at 20 with multiplier 1 keeps its 20 through the cumulative
        // sum; a new multiplier of 1.5 makes it 30, so 10 is published.
        State().StatLevels[s] = 0;
        PublishBoosterChange(s, old[s]);
    }
    _featureChanged.Publish(FeatureChangeEvent{GameFeature::GoldenUpgrade});
    _afterStatChanged.Publish(AfterStatChanged{});
    State().SetChanged();
    Pay(price);
    SendUpgradeAnalytics("TotalLevel", price);
    _analytics.TrackEvent("bracing_moctail_lvlup",
                          AnalyticsParameters{{"bracing_moctail_level", GetCurrentTotalLevel()}},
                          AnalyticsNetworkType::Tenjin);
    StateUpdated.Invoke();
    return true;
}

bool GoldenUpgradeModule::HasAnyUpgradeAvailable() {
    if (!IsUnlocked() || GetCurrentTotalLevel() == MaxLevel()) return false;
    std::int32_t price = 0;
    std::int32_t wave = 0;
    // Only the answer matters here; price and wave are filled because the calls need somewhere to
    // write them. One stat that can be paid for is enough when the level-up itself is not
    // possible.
    if (CanLevelUp(price, wave) == GoldenUpgradeResult::CanLevelUp) return true;
    for (std::size_t s = 0; s < _config.Stats.size(); ++s) {
        if (CanUpgradeStat(static_cast<std::int32_t>(s), price) == GoldenUpgradeResult::CanLevelUp)
            return true;
    }
    return false;
}

float GoldenUpgradeModule::GetUpgradeProgress() const {
    // Also the answer at the maximum level, where no steps are left to count.
    if (!LevelsAvailable()) return 0.0f;
    const auto& levels = const_cast<GoldenUpgradeModule*>(this)->State().StatLevels;
    std::int32_t sum = 0;
    for (const std::int32_t level : levels) sum += level;
    // Steps of 10, 5, 5 and 0 with a cap of 10 give 20 / 40 = 0.5. A cap of 0 makes this zero, and
    // the test below avoids the division.
    const float all = static_cast<float>(levels.size()) * static_cast<float>(Current()->MaxLevelForEachStat);
    return all > 0.0f ? static_cast<float>(sum) / all : 0.0f;
}

GoldenUpgradeLevels GoldenUpgradeModule::GetPreviousCurrentNextLevels() const {
    GoldenUpgradeLevels levels;
    const std::int32_t level = GetCurrentTotalLevel();
    // Previous and Next stay empty at the ends. With a maximum of 3, level 0 has only Next = 1,
    // level 2 has Next = 3 with NextIsMax true, and level 3 has no Next, so NextIsMax is false.
    if (level > 0) levels.Previous = level - 1;
    levels.Current = level;
    if (level < MaxLevel()) levels.Next = level + 1;
    levels.NextIsMax = levels.Next && *levels.Next == MaxLevel();
    return levels;
}

std::int32_t GoldenUpgradeModule::GetStatUpgradeCountForLevel(std::int32_t level) const {
    // The current level counts the steps really bought. Another level gives its full number
    // whether finished or still ahead: four stats with a cap of 10 give 40. This test comes before
    // the range check, so the maximum level, when current, is answered from the saved steps.
    if (level == GetCurrentTotalLevel()) {
        std::int32_t sum = 0;
        for (const std::int32_t stat : const_cast<GoldenUpgradeModule*>(this)->State().StatLevels)
            sum += stat;
        return sum;
    }
    if (level < 0 || level >= MaxLevel()) return 0;
    return static_cast<std::int32_t>(_config.Stats.size()) *
           _levels[static_cast<std::size_t>(level)]->MaxLevelForEachStat;
}

// Appends each configured stat's full value and leaves earlier results in place, whereas
// PublishBoosterChange sends only differences.
void GoldenUpgradeModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    for (std::size_t s = 0; s < _config.Stats.size(); ++s)
        results.emplace_back(_config.Stats[s].Booster.Get(),
                             GetStatTotalValueWithMultiplier(static_cast<std::int32_t>(s)), EquipType::None);
}

}  // namespace game
