#pragma once

#include <string>
#include <string_view>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/RunEndType.h"

namespace engine {
class FrameLoop;
class Preferences;
}  // namespace engine

namespace game {

class BattleRunData;
class EquipmentModule;
class IAdBuffModule;
class IAnalyticsProvider;
class IChallengeModesModule;
class ICombatMasteryModule;
class IDefinitionsProvider;
class IPartInventoryData;
class IdleLevelDataHolder;
class IdleLoadingModule;
class PartsUpgradeModule;
class StatisticModule;

// Reports a run to the analytics networks: its start with the player's equipment, each wave of the
// campaign modes and its end; keeps the run's wave counters and counts the runs of this device. One per
// run, started when the run scope is built.
class BattleRunAnalytics final : public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry>;
    using Dependencies =
        engine::TypeList<BattleRunData&, IdleLevelDataHolder&, IAnalyticsProvider&, IChallengeModesModule*,
                         IAdBuffModule*, ICombatMasteryModule*, StatisticModule&, EquipmentModule&,
                         PartsUpgradeModule*, IDefinitionsProvider&, IdleLoadingModule*, engine::Preferences&,
                         engine::FrameLoop&, engine::ISubscriber<NewWaveReachedEvent>&,
                         engine::ISubscriber<RunEndedEvent>&, engine::ISubscriber<NewWaveEvent>&>;
    BattleRunAnalytics(BattleRunData& battleRunData, IdleLevelDataHolder& idleLevelDataHolder,
                       IAnalyticsProvider& analyticsProvider, IChallengeModesModule* challengeModesModule,
                       IAdBuffModule* adBuffModule, ICombatMasteryModule* combatMasteryModule,
                       StatisticModule& statisticModule, EquipmentModule& equipmentModule,
                       PartsUpgradeModule* partsUpgradeModule, IDefinitionsProvider& definitions,
                       IdleLoadingModule* loading, engine::Preferences& preferences, engine::FrameLoop& loop,
                       engine::ISubscriber<NewWaveReachedEvent>& newWaveReached,
                       engine::ISubscriber<RunEndedEvent>& runEnded,
                       engine::ISubscriber<NewWaveEvent>& newWave);

    void Start() override;
    void Dispose();

    // "time_lose", "new_stage", or the type's name in lower case.
    static std::string EndTypeText(RunEndType type);
    // "{0}_{1}_S{2}_L{3}_{4}": definition id, tier, stars, level + 1, rarity grade.
    std::string PartDetails(const IPartInventoryData& part) const;
    // "Locked" when the chair lacks the slot, "NA" when nothing is there, else the part's details.
    std::string SlotDetails(EquipType slot) const;

private:
    void ReportRunStart();
    void ReportSecondNetworkStart();
    void OnNewWave(const NewWaveEvent& e);
    void OnRunEnded(const RunEndedEvent& e);
    std::string ModeName() const;
    bool IsBuffed(bool damage) const;
    std::int64_t TicketsLeft() const;
    // The chair's preset slots of that part kind; -1 when its preset cannot be found.
    int ChairSlotsOf(bool weapons) const;

    BattleRunData& _battleRunData;
    IdleLevelDataHolder& _idleLevelDataHolder;
    IAnalyticsProvider& _analyticsProvider;
    IChallengeModesModule* _challengeModesModule;
    IAdBuffModule* _adBuffModule;
    ICombatMasteryModule* _combatMasteryModule;
    StatisticModule& _statisticModule;
    EquipmentModule& _equipmentModule;
    PartsUpgradeModule* _partsUpgradeModule;
    IDefinitionsProvider& _definitions;
    IdleLoadingModule* _loading;
    engine::Preferences& _preferences;
    engine::FrameLoop& _loop;
    engine::ISubscriber<NewWaveReachedEvent>& _newWaveReached;
    engine::ISubscriber<RunEndedEvent>& _runEnded;
    engine::ISubscriber<NewWaveEvent>& _newWave;
    bool _madeProgress = false;
    // The "wave_started" parameters, filled again at each wave.
    AnalyticsParameters _waveParameters;
    engine::Subscription _disposable[3];
};

}  // namespace game
