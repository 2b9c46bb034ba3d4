/*
 * Declares the class that carries a hard-mode card choice from window to effects to analytics,
 * with the dependency list the container builds it from. It owns none of the services it works
 * with: the references must outlive it, and some of the pointers may be null.
 * ProcessEffectCardSelection drives the other steps; they can be called on their own, but they
 * expect Start to have run and the analytics step expects the pair to be applied already.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/EffectCards/EffectCardWithRarity.h"
#include "game/Battle/EffectCards/IEffectCardService.h"

namespace engine {
class Container;
}

namespace game {

// Forward declarations are enough because the class keeps only references and pointers to these
// types; the .cpp includes their definitions.
struct EffectCardBattleRunData;
struct ShowGameResourceCountChanged;
class BattleRunData;
class GameResourcesModule;
class HardModeConfig;
class IAnalyticsProvider;
class IBattleResourceController;
class IExperienceController;
class IdleLevelScenario;
class Level;
class LazyPlayer;
class ResourceScalingModule;
class StatisticModule;
class UiWindowsManager;
class UnitSpawner;

// Hard mode's card applier: opens the dual-card window for each choice, applies the chosen good and
// bad card, counts the pair by rarity, adds a boss for a challenge and reports "CardChoose". In other
// modes of the same scene it stays idle.
class HardModeEffectCardApplier final : public IEffectCardApplier, public engine::IStartEntry {
public:
    // The enumerator names are sent to analytics as trigger_type, so renaming one changes the
    // reported data.
    enum class TriggerType : std::int32_t { FirstWave = 0, Wave = 1, BossChallenge = 2 };

    using Interfaces = engine::TypeList<IEffectCardApplier, engine::IStartEntry>;
    using Dependencies =
        engine::TypeList<IAnalyticsProvider&, LazyPlayer&, UiWindowsManager&, const HardModeConfig*,
                         BattleRunData&, EffectCardBattleRunData&, Level&, engine::Container&,
                         IBattleResourceController&, GameResourcesModule&, IExperienceController*,
                         ResourceScalingModule&, engine::IPublisher<ShowGameResourceCountChanged>&,
                         StatisticModule&>;
    // The parameters follow Dependencies one by one, references for what is required and pointers
    // for what may be absent; a new dependency has to be added to both.
    HardModeEffectCardApplier(
        IAnalyticsProvider& analytics, LazyPlayer& player, UiWindowsManager& uiWindowsManager,
        const HardModeConfig* hardModeConfig, BattleRunData& battleRunData,
        EffectCardBattleRunData& effectCardData, Level& level, engine::Container& objectResolver,
        IBattleResourceController& battleResourceController, GameResourcesModule& gameResourcesModule,
        IExperienceController* idleExperienceController, ResourceScalingModule& resourceScalingModule,
        engine::IPublisher<ShowGameResourceCountChanged>& showGameResourceCountChangedPublisher,
        StatisticModule& statisticModule);

    // Takes the unit spawner and the level's scenario.
    void Start() override;

    // One hard-mode choice; `numOfSets` is not used (a choice is one dual card). Throws
    // NotImplementedException for a set of another selection type.
    engine::Task<void> ProcessEffectCardSelection(IEffectCardSourceSet& cardSourceSet, std::int32_t numOfSets,
                                                  bool isAuto, engine::CancellationToken token) override;

    // The set must stay alive until the returned task finishes. Throws at once without a
    // HardModeConfig.
    engine::Task<DualEffectCard> GetWaveSelectedCards(IEffectCardSourceSet& effectCardSourceSet,
                                                      bool isEndlessRerollAllowed, bool isAuto,
                                                      engine::CancellationToken token);
    engine::Task<DualEffectCard> GetBossSelectedCards(IEffectCardSourceSet& effectCardSourceSet,
                                                      bool isEndlessRerollAllowed, bool isAuto,
                                                      engine::CancellationToken token);

    // Expects the good card first and the side card second; swapping them would count the pair by
    // the wrong rarity.
    void ApplyDualCardEffect(const DualEffectCard& dualEffectCard, bool isBossChallenge);
    void ApplyCard(const EffectCardWithRarity& card);
    void AnalyticsTrackCardBuffSelection(const EffectCardWithRarity& goodEffect,
                                         const EffectCardWithRarity& badEffect, TriggerType triggerType,
                                         bool isAuto);

private:
    engine::Task<DualEffectCard> GetSelectedCards(IEffectCardSourceSet& effectCardSourceSet,
                                                  std::string_view templateName, bool isEndlessRerollAllowed,
                                                  bool isAuto, engine::CancellationToken token);
    const HardModeConfig& Config() const;
    std::int32_t CurrentWaveIndex() const;

    IAnalyticsProvider& _analytics;
    LazyPlayer& _player;
    UiWindowsManager& _uiWindowsManager;
    const HardModeConfig* _hardModeConfig;
    BattleRunData& _battleRunData;
    EffectCardBattleRunData& _effectCardData;
    Level& _level;
    // Kept for optional lookups: the unit spawner in Start and the Application at each choice.
    engine::Container& _objectResolver;
    IBattleResourceController& _battleResourceController;
    GameResourcesModule& _gameResourcesModule;
    // Null where there is no such controller; experience cards then grant nothing.
    IExperienceController* _idleExperienceController;
    ResourceScalingModule& _resourceScalingModule;
    engine::IPublisher<ShowGameResourceCountChanged>& _showGameResourceCountChangedPublisher;
    StatisticModule& _statisticModule;
    // Null until Start, and afterwards too if the container has no spawner; enemy spawns are then
    // skipped.
    UnitSpawner* _unitSpawner = nullptr;
    // Null unless the level runs an IdleLevelScenario; the wave index is then 0.
    IdleLevelScenario* _idleLevelScenario = nullptr;
};
// Stands outside the class and repeats the enumerators by hand, so a new trigger type has to be
// added here too.
ENGINE_ENUM_NAMES(HardModeEffectCardApplier::TriggerType, FirstWave, Wave, BossChallenge)

}  // namespace game
