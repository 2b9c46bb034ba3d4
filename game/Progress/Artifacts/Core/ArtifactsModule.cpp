/*
 * Works on one state record that State() hands out, so rolls, the attuned list, the bin and the
 * auto-roll filter all see the same data. A roll pays, builds the artifact through the helper,
 * then counts towards the roulette level; it is stored nowhere until the caller saves, attunes or
 * demolishes it. Attuning and demolishing announce player effects through publishers, while the
 * effect getters read the attuned list afresh on each call. The quality and bank parts are built
 * on first use over sub-records of that same state. Wallet, scaling, locks, analytics and
 * publishers may be null, and each use allows for that.
 */
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"

namespace game {

namespace {

// Weight of one extra stat in the auto-roll score; a value outside the listed rarities adds
// nothing.
std::int32_t RarityPoints(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common:
            return 1;
        case RarityType::Uncommon:
            return 2;
        case RarityType::Rare:
            return 4;
        case RarityType::Epic:
            return 6;
        case RarityType::Legendary:
            return 8;
        case RarityType::Ultimate:
            return 10;
    }
    return 0;
}

// Treats a missing, empty or blank text alike as no text, so an option holding " " matches a
// booster without an override.
bool HasVisibleText(const std::optional<std::string>& text) {
    if (!text) return false;
    return std::any_of(text->begin(), text->end(), [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
}

}  // namespace

// Only stores its collaborators. The state is not read here, so the quality and bank parts have to
// wait for EnsureParts(). The pointers are optional; the helper and the clock are references and
// must outlive the module.
ArtifactsModule::ArtifactsModule(LazyState<ArtifactsModuleState>& state, ArtifactsCreateHelper& createHelper,
                                 GameResourcesModule* wallet, ResourceScalingModule* scaling,
                                 RewardsApplier* rewards, ILocksResolver* locks,
                                 IAnalyticsProvider* analytics, ITimeProvider& clock,
                                 engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect,
                                 engine::IPublisher<RemoveBoosterEffectEvent>* removeBoosterEffect,
                                 engine::IPublisher<FeatureChangeEvent>* featureChanged,
                                 engine::IPublisher<ArtifactsQualityUpgradedEvent>* qualityUpgraded)
    : MetaModuleBase(state, "game::ArtifactsModule"),
      _helper(createHelper),
      _wallet(wallet),
      _scaling(scaling),
      _rewards(rewards),
      _locks(locks),
      _analytics(analytics),
      _clock(clock),
      _applyBoosterEffect(applyBoosterEffect),
      _removeBoosterEffect(removeBoosterEffect),
      _featureChanged(featureChanged),
      _qualityUpgraded(qualityUpgraded) {}

// Repairs the record once, on the first call, and returns it as it is afterwards. The loops over
// the attuned list dereference its entries unchecked, so they depend on this pass and on
// AttuneArtifact() refusing null. Go through this method rather than the base one to keep that
// guarantee.
ArtifactsModuleState& ArtifactsModule::State() {
    ArtifactsModuleState& state = MetaModuleBase::State();
    if (!_cleaned) {
        _cleaned = true;
        auto dropNull = [](std::vector<ArtifactPtr>& list) {
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        };
        dropNull(state.AttunedArtifacts);
        dropNull(state.ArtifactsBin);
        // Levels start at 1: a stored 0 or negative value is raised before anything uses it as a
        // table index or rolls around it.
        if (state.CurrentLvl < 1) state.CurrentLvl = 1;
        if (state.QualityState.CurrentLevel < 1) state.QualityState.CurrentLevel = 1;
    }
    return state;
}

// Builds both parts together, so testing the quality one is enough. State() runs first, which
// means the quality part starts over a level already raised to at least 1. The callback captures
// this module, and reaches TrackLevelUp() with the quality flag set.
void ArtifactsModule::EnsureParts() {
    if (_quality) return;
    ArtifactsModuleState& state = State();
    _quality.emplace(state.QualityState, _helper.QualityConfig(), Config(), _wallet, _clock, _qualityUpgraded,
                     [this] { TrackLevelUp(true); });
    _bank.emplace(state.BankState, Config(), _clock, _rewards);
}

ArtifactsQuality& ArtifactsModule::QualitySettings() {
    EnsureParts();
    return *_quality;
}

ArtifactsBank& ArtifactsModule::Bank() {
    EnsureParts();
    return *_bank;
}

// The first tick also builds the parts if nothing has asked for them yet.
void ArtifactsModule::Tick() {
    QualitySettings().Tick();
    Bank().Tick();
}

bool ArtifactsModule::CanRoll() {
    return RouletteTokens() > 0;
}

// Without a wallet the count is 0, which makes CanRoll() false and so blocks rolling altogether.
std::int64_t ArtifactsModule::RouletteTokens() {
    return _wallet ? _wallet->Count(Config().RouletteResource.Id()) : 0;
}

// The output is cleared first, so a refused roll leaves null and not the caller's previous
// artifact.
bool ArtifactsModule::RollArtefact(ArtifactPtr& artifact) {
    artifact.reset();
    // CanRoll() must stay on the left: it is false for a null wallet, and the short circuit then
    // keeps the spend from dereferencing it.
    if (!CanRoll() || !_wallet->TrySpend(Config().RouletteResource.Id(), 1, ArtifactsRouletteSource))
        return false;
    artifact =
        std::make_shared<ArtifactData>(_helper.CreateNewArtefact(RouletteLvl(), QualitySettings().Current()));
    // Runs after the artifact is made, so the roll that completes a level is still drawn at the
    // old one. Going from 4 to 5, this artifact is rolled around 4 and the next around 5.
    TryUpgradeLvl();
    return true;
}

// The current level itself is the index: at level 3 of a ten-entry table, entry [3] is read. The
// clamp keeps the index inside the table when the level has reached its size. An empty table
// returns early, since the clamp's upper bound would be -1, below its lower one.
std::int32_t ArtifactsModule::ExpNeededForNextLvl() {
    const std::vector<std::int32_t>& table = Config().ExperiencePerLevel;
    if (table.empty()) return 0;
    return table[static_cast<std::size_t>(std::clamp(RouletteLvl(), 0, MaxRouletteLvl() - 1))];
}

std::pair<float, std::int32_t> ArtifactsModule::GetRouletteLevelProgress() {
    if (IsRouletteMaxedOut()) return {0.0f, 0};
    return {static_cast<float>(State().Experience), ExpNeededForNextLvl()};
}

// Adds one roll's experience and raises the level by at most one, carrying the rest over. With 95
// held, 10 per roll and 100 needed, the level rises and 5 stays. At the top level nothing is
// added, so experience stops growing there.
void ArtifactsModule::TryUpgradeLvl() {
    if (IsRouletteMaxedOut()) return;
    ArtifactsModuleState& state = State();
    state.Experience += Config().ExperiencePerRoll;
    const std::int32_t needed = ExpNeededForNextLvl();
    if (state.Experience < needed) return;
    state.Experience = std::max(0, state.Experience - needed);
    state.CurrentLvl += 1;
    // The level is already raised here, so both the analytics event and the listeners read the new
    // one.
    TrackLevelUp(false);
    OnRouletteLvlUp.Invoke();
}

bool ArtifactsModule::HasRolledArtifact(ArtifactPtr& artifact) {
    artifact = State().RolledArtifact;
    return artifact != nullptr;
}

// Returns copies, so changing them does not touch the stored artifacts. The cast is needed because
// State() is not const: its first call may repair the record.
std::vector<ArtifactData> ArtifactsModule::AttunedArtifacts() const {
    std::vector<ArtifactData> copies;
    for (const ArtifactPtr& artifact : const_cast<ArtifactsModule*>(this)->AttunedList())
        copies.push_back(*artifact);
    return copies;
}

// With two attuned artifacts in one slot, the one attuned earlier is returned, though the effects
// of both still count.
ArtifactsModule::ArtifactPtr ArtifactsModule::operator[](ArtifactType slot) {
    for (const ArtifactPtr& artifact : AttunedList())
        if (artifact->ArtifactType == slot) return artifact;
    return nullptr;
}

bool ArtifactsModule::IsAttuned(ArtifactType slot, ArtifactPtr& artifact) {
    artifact = (*this)[slot];
    return artifact != nullptr;
}

// The list grows before the effects are published, so a subscriber that reads it back already
// finds the artifact there.
void ArtifactsModule::AttuneArtifact(const ArtifactPtr& artifact) {
    if (!artifact) return;
    State().AttunedArtifacts.push_back(artifact);
    AddOrRemoveEffect(*artifact, true);
    OnArtifactAttuned.Invoke(artifact->ArtifactType);
}

// Shared by demolishing and buying back, so that grant and price follow the same formula. A drop
// of 0 or less skips the scaling and is returned as it is.
std::int64_t ArtifactsModule::ScaledEssenceDrop(RarityType rarity) {
    std::int64_t essence = GetEssenceDrop(rarity);
    if (_scaling && essence > 0) _scaling->ApplyScaling(Config().EssenceResource.Get(), essence, true);
    return essence;
}

void ArtifactsModule::DemolishArtefact(const ArtifactPtr& artifact, bool addToBin) {
    if (!artifact) {
        engine::Log::Error("Trying to demolish null artifact");
        return;
    }
    ArtifactsModuleState& state = State();
    // A repeated demolition of a binned artifact ends here, before any essence is granted.
    if (IsInBin(artifact)) return;
    // Without the bin, neither list is touched and only the essence below is granted.
    if (addToBin) {
        auto& attuned = state.AttunedArtifacts;
        const auto found = std::find(attuned.begin(), attuned.end(), artifact);
        const bool wasAttuned = found != attuned.end();
        if (wasAttuned) attuned.erase(found);
        state.ArtifactsBin.insert(state.ArtifactsBin.begin(), artifact);
        // Withdrawn only if the artifact was attuned, since a fresh roll never had its effects
        // published. It comes after the erase, so subscribers reading the attuned list no longer
        // find it.
        if (wasAttuned) AddOrRemoveEffect(*artifact, false);
        const auto capacity = static_cast<std::size_t>(std::max(0, BinCapacity()));
        // The newest is at the front, so shrinking cuts the oldest. With capacity 3 and A, B, C in
        // the bin, demolishing D leaves D, A, B. Capacity 0 keeps nothing, yet the essence is
        // still granted.
        if (state.ArtifactsBin.size() > capacity) state.ArtifactsBin.resize(capacity);
    }
    // Scaled here and added as already scaled, so that buying it back costs exactly what it granted.
    const std::int64_t essence = ScaledEssenceDrop(artifact->RarityType);
    if (_wallet && essence > 0)
        _wallet->Add(Config().EssenceResource.Id(), essence, Grade::Common, ArtifactsRouletteSource, true,
                     true);
}

// Compares pointers, not contents: a copy, such as one from AttunedArtifacts(), is never found in
// the bin.
bool ArtifactsModule::IsInBin(const ArtifactPtr& artifact) {
    const auto& bin = State().ArtifactsBin;
    return artifact && std::find(bin.begin(), bin.end(), artifact) != bin.end();
}

// Pays first and takes the artifact out of the bin only once the spend succeeds, so a failed
// payment changes nothing. A price below 1 is refused, so an artifact of a rarity that drops no
// essence cannot be bought back. The caller still holds the pointer and decides where the artifact
// goes.
bool ArtifactsModule::RestoreArtifact(const ArtifactPtr& artifact) {
    if (!IsInBin(artifact) || !_wallet) return false;
    const std::int64_t price = ScaledEssenceDrop(artifact->RarityType);
    const std::string& essence = Config().EssenceResource.Id();
    if (price < 1 || _wallet->Count(essence) < price) return false;
    if (!_wallet->TrySpend(essence, price, ArtifactsBinSource)) return false;
    auto& bin = State().ArtifactsBin;
    bin.erase(std::find(bin.begin(), bin.end(), artifact));
    return true;
}

// Announces player effects one by one. Those aimed at enemies are skipped, as enemies obtain them
// through AddEffectsForEnemyByTag(). An effect whose booster does not resolve is skipped too.
void ArtifactsModule::AddOrRemoveEffect(const ArtifactData& artifact, bool add) {
    artifact.ForEachEffect([&](const EffectToApply& effect) {
        const BoosterEffectData* booster = effect.Effect.Get();
        if (!booster || booster->IsForEnemies()) return;
        if (add) {
            if (_applyBoosterEffect)
                _applyBoosterEffect->Publish(ApplyBoosterEffectEvent{
                    booster, Faction::Player, static_cast<float>(effect.Stacks), EquipType::None});
        } else if (_removeBoosterEffect) {
            _removeBoosterEffect->Publish(
                RemoveBoosterEffectEvent{booster, static_cast<float>(effect.Stacks), EquipType::None});
        }
        // Sent once for each player effect, after its own message, so an artifact with three such
        // effects sends three.
        if (_featureChanged) _featureChanged->Publish(FeatureChangeEvent{GameFeature::Artifacts});
    });
}

void ArtifactsModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    for (const ArtifactPtr& artifact : AttunedList()) {
        artifact->ForEachEffect([&results](const EffectToApply& effect) {
            const BoosterEffectData* booster = effect.Effect.Get();
            if (booster && !booster->IsForEnemies()) results.emplace_back(effect);
        });
    }
}

// The tag is left unnamed because it plays no part: the same effects are given for whichever tag
// is asked.
void ArtifactsModule::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    for (const ArtifactPtr& artifact : AttunedList()) {
        artifact->ForEachEffect([&boosters](const EffectToApply& effect) {
            const BoosterEffectData* booster = effect.Effect.Get();
            if (booster && booster->IsForEnemies()) boosters.emplace_back(effect);
        });
    }
}

std::vector<EffectToApply> ArtifactsModule::GetAppliedEffects() {
    std::vector<EffectToApply> effects;
    for (const ArtifactPtr& artifact : AttunedList())
        artifact->ForEachEffect([&effects](const EffectToApply& effect) {
            if (effect.Effect.Get()) effects.push_back(effect);
        });
    return effects;
}

// Counts extra stats only, not the base stat or the artifact's own rarity. A rarity that does not
// occur has no key.
std::map<RarityType, std::int32_t> ArtifactsModule::GetEffectRarities() const {
    std::map<RarityType, std::int32_t> rarities;
    for (const ArtifactPtr& artifact : const_cast<ArtifactsModule*>(this)->AttunedList())
        for (const ArtifactStatData& stat : artifact->ExtraStats) ++rarities[stat.RarityType];
    return rarities;
}

// Without a resolver the feature counts as unlocked.
bool ArtifactsModule::IsUnlocked() const {
    return !_locks || _locks->IsUnlocked(Config().Lock.get());
}

// The wave is filled in whatever the result, even when already unlocked; 0 means the lock is not
// one by completed waves.
bool ArtifactsModule::IsUnlocked(std::int32_t& wave) const {
    const auto* byWaves = dynamic_cast<const ByCompletedWavesLock*>(Config().Lock.get());
    wave = byWaves ? byWaves->Wave : 0;
    return IsUnlocked();
}

// An effect that does not modify a parameter never fits, even with an empty option list. Otherwise
// one option has to agree on parameter, modification type, sign, side and override text together;
// a value of 0 counts as not negative.
bool ArtifactsModule::CheckEffectFitsAutoRoll(const EffectToApply& effect,
                                              const std::vector<CompactParamStat>& options) {
    const BoosterEffectData* booster = effect.Effect.Get();
    const ModifyingParametersBoosterData* modifier = booster ? booster->AsParametersModifier() : nullptr;
    if (!modifier) return false;
    if (options.empty()) return true;
    // The booster's override text counts whether or not it is switched on.
    std::optional<std::string> override;
    if (!modifier->OverrideDisplayParamType.Value().empty())
        override = modifier->OverrideDisplayParamType.Value();
    const Faction side = modifier->IsForEnemies() ? Faction::Enemy : Faction::Player;
    for (const CompactParamStat& option : options) {
        if (option.ParamType != modifier->parameterType ||
            option.ModificatorType != modifier->modificationType ||
            option.Negative != (modifier->value < 0) || option.Fraction != side)
            continue;
        const bool optionHas = HasVisibleText(option.OverrideDisplayedParamType);
        const bool boosterHas = HasVisibleText(override);
        // Two overrides agree by their text; none agrees with none.
        if (optionHas != boosterHas) continue;
        // The texts are compared exactly, so a difference in case or a trailing space is a
        // mismatch.
        if (optionHas && *option.OverrideDisplayedParamType != *override) continue;
        return true;
    }
    return false;
}

// The filter's rarity is a minimum, compared by enumerator order. The base stat must fit as well,
// and then at least the set number of extra stats; a minimum of 0 accepts an artifact without any.
bool ArtifactsModule::ArtefactFitsAutoSettings(const ArtifactData& artifact) {
    const ArtifactAutoRollState& filter = AutoRollState();
    if (artifact.RarityType < filter.RarityType) return false;
    if (!CheckEffectFitsAutoRoll(artifact.BaseStat.Effect, filter.BaseStat)) return false;
    std::int32_t fitting = 0;
    for (const ArtifactStatData& stat : artifact.ExtraStats)
        if (CheckEffectFitsAutoRoll(stat.Effect, filter.ExtraStat)) ++fitting;
    return fitting >= filter.ExtraStatMinCount;
}

// The level plus the points of each extra stat, doubled where the stat fits the filter. Level 12
// with a fitting Epic and an unfitting Common gives 12 + 2 * 6 + 1 = 25. The base stat does not
// count.
std::int32_t ArtifactsModule::ArtifactAutoRollPoints(const ArtifactData& artifact) {
    const ArtifactAutoRollState& filter = AutoRollState();
    std::int32_t points = artifact.Lvl;
    for (const ArtifactStatData& stat : artifact.ExtraStats) {
        const std::int32_t value = RarityPoints(stat.RarityType);
        points += CheckEffectFitsAutoRoll(stat.Effect, filter.ExtraStat) ? 2 * value : value;
    }
    return points;
}

// Reports either kind of level-up in one event. The roulette kind leaves both sands values at 0
// and sends the stored quality level; the quality kind sends one above the stored level.
void ArtifactsModule::TrackLevelUp(bool trackQuality) {
    if (!_analytics) return;
    float sandsCost = 0;
    std::int32_t sandsSpend = 0;
    std::int32_t quality = State().QualityState.CurrentLevel;
    if (trackQuality) {
        const ArtifactsQuality& q = *_quality;
        const double perSand = q.TimePerSand().TotalSeconds();
        // Rounded up, as a part of a sand still takes a whole one: 3700 seconds at 900 per sand is
        // 4.1, reported as 5. A step of 0 seconds leaves the cost at 0 and avoids the division.
        if (perSand > 0)
            sandsCost =
                static_cast<float>(std::ceil(q.Next().UpgradeTime.ToTimeSpan().TotalSeconds() / perSand));
        sandsSpend = State().QualityState.TimeSkipUsedCount;
        quality += 1;
    }
    _analytics->TrackEvent(
        "ArtifactLevelUp",
        AnalyticsParameters{{"LevelType", std::string(trackQuality ? "quality_lvl" : "roulette_lvl")},
                            {"SandsCost", sandsCost},
                            {"SandsSpend", sandsSpend},
                            {"RouletteLevel", RouletteLvl()},
                            {"QualityLevel", quality}},
        AnalyticsNetworkType::Tenjin);
}

void ArtifactsModule::TrackArtifactReceivedFromRoulette(const ArtifactData& artifact, bool autoRoulette,
                                                        bool destroyed, std::int64_t essenceGain) {
    TrackArtifactReceived(artifact, "roulette", destroyed, autoRoulette, essenceGain);
}

void ArtifactsModule::TrackArtifactReceivedFromBin(const ArtifactData& artifact, bool destroyed,
                                                   std::int64_t essenceGain) {
    TrackArtifactReceived(artifact, "bin", destroyed, false, essenceGain);
}

// Levels are read at the time of the call. RollArtefact() has already applied its level-up by
// then, so a roll that completed a level is reported with the new one.
void ArtifactsModule::TrackArtifactReceived(const ArtifactData& artifact, std::string_view source,
                                            bool destroyed, bool autoRoulette, std::int64_t essenceGain) {
    if (!_analytics) return;
    auto shortText = [](const EffectToApply& effect) {
        const BoosterEffectData* booster = effect.Effect.Get();
        const ModifyingParametersBoosterData* modifier = booster ? booster->AsParametersModifier() : nullptr;
        return modifier ? CompactParamStat::From(*modifier).ToShortString() : std::string();
    };
    AnalyticsParameters parameters{{"Slot", engine::EnumToString(artifact.ArtifactType)},
                                   {"MainStat", shortText(artifact.BaseStat.Effect)},
                                   {"Rarity", engine::EnumToString(artifact.RarityType)},
                                   {"GainFrom", std::string(source)},
                                   {"IsEquipped", !destroyed},
                                   {"IsAuto", autoRoulette},
                                   {"IsAutoChoose", autoRoulette && AutoRollState().AutoSelectBest},
                                   {"EssenceGain", essenceGain},
                                   {"RouletteLevel", RouletteLvl()},
                                   {"QualityLevel", State().QualityState.CurrentLevel}};
    // The parameter is left out when there are no extra stats. If there are some but none modifies
    // a parameter, it is sent as an empty text.
    if (!artifact.ExtraStats.empty()) {
        std::vector<CompactParamStat> stats;
        for (const ArtifactStatData& stat : artifact.ExtraStats) {
            const BoosterEffectData* booster = stat.Effect.Effect.Get();
            if (const ModifyingParametersBoosterData* modifier =
                    booster ? booster->AsParametersModifier() : nullptr)
                stats.push_back(CompactParamStat::From(*modifier));
        }
        // A fixed order makes the same set of stats give the same text however they were rolled:
        // by parameter name, then those with an override first, then side, then modification type.
        // Stats equal in all four keep their stored order.
        std::stable_sort(
            stats.begin(), stats.end(), [](const CompactParamStat& a, const CompactParamStat& b) {
                const std::string an = engine::EnumToString(a.ParamType);
                const std::string bn = engine::EnumToString(b.ParamType);
                if (an != bn) return an < bn;
                if (a.OverrideDisplayedParamType.has_value() != b.OverrideDisplayedParamType.has_value())
                    return a.OverrideDisplayedParamType.has_value();
                if (a.Fraction != b.Fraction) return a.Fraction < b.Fraction;
                return a.ModificatorType < b.ModificatorType;
            });
        std::string joined;
        for (const CompactParamStat& stat : stats) {
            if (!joined.empty()) joined += ", ";
            joined += stat.ToShortString();
        }
        parameters.Add("AddStatsArray", joined);
    }
    _analytics->TrackEvent("ArtifactReceived", parameters, AnalyticsNetworkType::Tenjin);
}

}  // namespace game
