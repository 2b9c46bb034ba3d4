#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Progress/Artifacts/Core/ArtifactsBank.h"
#include "game/Progress/Artifacts/Core/ArtifactsCreateHelper.h"
#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"
#include "game/Progress/Artifacts/Core/ArtifactsModuleState.h"
#include "game/Progress/Artifacts/Core/ArtifactsQuality.h"
#include "game/Progress/Artifacts/Core/IArtifactsModule.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourcesModule;
class IAnalyticsProvider;
class ILocksResolver;
class ITimeProvider;
class ResourceScalingModule;
class RewardsApplier;

// The artifacts: one roulette token rolls a random artifact for one of six slots; an attuned artifact's
// stats are effects of the player character (and of every enemy, for those aimed at enemies); a
// rejected or replaced one is demolished for essence into a bin of limited size, from which the same
// essence buys it back. Rolls raise the roulette level, which widens the levels rolled; the quality
// level decides the rarities; the bank makes tokens over time. Main thread only.
class ArtifactsModule final : public MetaModuleBase<ArtifactsModuleState>,
                              public IArtifactsModule,
                              public ITickableWrapper,
                              public IPlayerEffectsProvider,
                              public IEnemyEffectsProvider {
public:
    using Interfaces = engine::TypeList<IModule, IArtifactsModule, ITickableWrapper, IPlayerEffectsProvider,
                                        IEnemyEffectsProvider>;
    using Dependencies = engine::TypeList<
        LazyState<ArtifactsModuleState>&, ArtifactsCreateHelper&, GameResourcesModule*,
        ResourceScalingModule*, RewardsApplier*, ILocksResolver*, IAnalyticsProvider*, ITimeProvider&,
        engine::IPublisher<ApplyBoosterEffectEvent>*, engine::IPublisher<RemoveBoosterEffectEvent>*,
        engine::IPublisher<FeatureChangeEvent>*, engine::IPublisher<ArtifactsQualityUpgradedEvent>*>;
    using ArtifactPtr = std::shared_ptr<ArtifactData>;

    static constexpr std::string_view ArtifactsRouletteSource = "ArtifactsRoulette";
    static constexpr std::string_view ArtifactsBinSource = "ArtifactsBin";

    ArtifactsModule(LazyState<ArtifactsModuleState>& state, ArtifactsCreateHelper& createHelper,
                    GameResourcesModule* wallet, ResourceScalingModule* scaling, RewardsApplier* rewards,
                    ILocksResolver* locks, IAnalyticsProvider* analytics, ITimeProvider& clock,
                    engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect,
                    engine::IPublisher<RemoveBoosterEffectEvent>* removeBoosterEffect,
                    engine::IPublisher<FeatureChangeEvent>* featureChanged,
                    engine::IPublisher<ArtifactsQualityUpgradedEvent>* qualityUpgraded);

    // The record, with its unreadable entries (null artifacts) dropped on first use.
    ArtifactsModuleState& State() override;
    const ArtifactsMainConfig& Config() const { return _helper.MainConfig(); }
    ArtifactsCreateHelper& CreateHelper() { return _helper; }

    void Tick() override;

    bool CanRoll();
    // The roulette tokens held.
    std::int64_t RouletteTokens();
    // Spends a token and rolls an artifact (neither attuned nor stored); false with null without tokens.
    bool RollArtefact(ArtifactPtr& artifact);
    std::int32_t RouletteLvl() { return State().CurrentLvl; }
    std::int32_t MaxRouletteLvl() const {
        return static_cast<std::int32_t>(Config().ExperiencePerLevel.size());
    }
    bool IsRouletteMaxedOut() { return RouletteLvl() >= MaxRouletteLvl(); }
    std::int32_t ExpNeededForNextLvl();
    // (experience, needed), or (0, 0) at the top level.
    std::pair<float, std::int32_t> GetRouletteLevelProgress();
    bool SkipRollAnimation() { return State().SkipRollAnimation; }
    void SetSkipRollAnimation(bool value) { State().SkipRollAnimation = value; }

    // The roll the player has not decided on yet (kept over a restart).
    bool HasRolledArtifact(ArtifactPtr& artifact);
    void SaveRolledArtifact(const ArtifactPtr& artifact) { State().RolledArtifact = artifact; }
    void ClearRolledArtifact() { State().RolledArtifact.reset(); }

    const std::vector<ArtifactPtr>& AttunedList() { return State().AttunedArtifacts; }
    std::vector<ArtifactData> AttunedArtifacts() const override;
    // The first attuned artifact of the slot, or null.
    ArtifactPtr operator[](ArtifactType slot);
    bool IsAttuned(ArtifactType slot, ArtifactPtr& artifact);

    // Attunes without looking at the slot; publishes its player effects.
    void AttuneArtifact(const ArtifactPtr& artifact);
    // Grants its essence; with `addToBin` takes it out of the attuned list (withdrawing its effects) and
    // puts it first in the bin, dropping the oldest beyond the capacity. An artifact already in the bin
    // is left where it is and grants nothing.
    void DemolishArtefact(const ArtifactPtr& artifact, bool addToBin);
    std::int32_t GetEssenceDrop(RarityType rarity) const { return Config().GetEssenceDrop(rarity); }
    // The essence demolishing an artifact of the rarity grants, after the wallet's scaling.
    std::int64_t ScaledEssenceDrop(RarityType rarity);
    bool IsInBin(const ArtifactPtr& artifact);
    // Buys the artifact back from the bin for the essence its demolishing granted; does not attune it.
    bool RestoreArtifact(const ArtifactPtr& artifact);
    const std::vector<ArtifactPtr>& GetArtifactsBinContent() { return State().ArtifactsBin; }
    std::int32_t BinCapacity() const { return Config().ArtifactsBinCapacity; }

    void TrackArtifactReceivedFromRoulette(const ArtifactData& artifact, bool autoRoulette, bool destroyed,
                                           std::int64_t essenceGain);
    void TrackArtifactReceivedFromBin(const ArtifactData& artifact, bool destroyed, std::int64_t essenceGain);

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag tag) override;
    // Every effect of every attuned artifact, in order (both sides).
    std::vector<EffectToApply> GetAppliedEffects();

    std::map<RarityType, std::int32_t> GetEffectRarities() const override;
    bool IsUnlocked() const;
    bool IsUnlocked(std::int32_t& wave) const override;

    ArtifactAutoRollState& AutoRollState() { return State().AutoRollState; }
    bool ArtefactFitsAutoSettings(const ArtifactData& artifact);
    std::int32_t ArtifactAutoRollPoints(const ArtifactData& artifact);
    // Whether a parameter effect agrees with one of the options (any, when there are none).
    static bool CheckEffectFitsAutoRoll(const EffectToApply& effect,
                                        const std::vector<CompactParamStat>& options);

    bool ShouldShowMigration() const { return false; }

    ArtifactsQuality& QualitySettings();
    ArtifactsBank& Bank();

    Event<ArtifactType> OnArtifactAttuned;
    Event<> OnRouletteLvlUp;

private:
    void EnsureParts();
    void TryUpgradeLvl();
    void AddOrRemoveEffect(const ArtifactData& artifact, bool add);
    void TrackLevelUp(bool trackQuality);
    void TrackArtifactReceived(const ArtifactData& artifact, std::string_view source, bool destroyed,
                               bool autoRoulette, std::int64_t essenceGain);

    ArtifactsCreateHelper& _helper;
    GameResourcesModule* _wallet;
    ResourceScalingModule* _scaling;
    RewardsApplier* _rewards;
    ILocksResolver* _locks;
    IAnalyticsProvider* _analytics;
    ITimeProvider& _clock;
    engine::IPublisher<ApplyBoosterEffectEvent>* _applyBoosterEffect;
    engine::IPublisher<RemoveBoosterEffectEvent>* _removeBoosterEffect;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged;
    engine::IPublisher<ArtifactsQualityUpgradedEvent>* _qualityUpgraded;
    std::optional<ArtifactsQuality> _quality;
    std::optional<ArtifactsBank> _bank;
    bool _cleaned = false;
};

}  // namespace game
