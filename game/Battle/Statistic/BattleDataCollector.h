#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class ParamModificatorBoosterData;

class BattleRunData;
class EquipmentModule;
class IAnalyticsProvider;
class IdleLevelDataHolder;
class IdleParamsConfig;
class IdleStatUtil;
class LazyPlayer;
class LevelPassStatisticModule;
struct DamageReceiveEvent;
struct EffectAddedEvent;
struct GiveUpEvent;
struct NewWaveEvent;
struct PlayerStartDeathEvent;
struct PlayerSummonDamageDealtEvent;
struct SkillUsedEvent;
struct TemporaryPetDamageDealtEvent;

// Records into the run record how much damage each equipped item and temporary pet dealt and how often
// each part's active skill was used, and reports the battle's "WaveStarted", "LevelFailed" and
// "ExitLevel" with the skill uses since the last wave start. One per battle scene; the run record's
// tables carry over the chapters of a run, and its DamageDealt is their sum.
class BattleDataCollector {
public:
    static constexpr std::string_view SkillUses = "SkillUses";

    using Dependencies = engine::TypeList<
        IAnalyticsProvider&, BattleRunData&, engine::ISubscriber<DamageReceiveEvent>&,
        engine::ISubscriber<EffectAddedEvent>&, engine::ISubscriber<PlayerStartDeathEvent>&,
        engine::ISubscriber<SkillUsedEvent>&, engine::ISubscriber<NewWaveEvent>&,
        engine::ISubscriber<GiveUpEvent>&, engine::ISubscriber<PlayerSummonDamageDealtEvent>&,
        engine::ISubscriber<TemporaryPetDamageDealtEvent>&, LazyPlayer&, IdleStatUtil&, IdleParamsConfig&,
        LevelPassStatisticModule&, IdleLevelDataHolder&, EquipmentModule&>;
    BattleDataCollector(IAnalyticsProvider& analyticsProvider, BattleRunData& battleRunData,
                        engine::ISubscriber<DamageReceiveEvent>& damage,
                        engine::ISubscriber<EffectAddedEvent>& effects,
                        engine::ISubscriber<PlayerStartDeathEvent>& death,
                        engine::ISubscriber<SkillUsedEvent>& skills, engine::ISubscriber<NewWaveEvent>& waves,
                        engine::ISubscriber<GiveUpEvent>& giveUp,
                        engine::ISubscriber<PlayerSummonDamageDealtEvent>& summons,
                        engine::ISubscriber<TemporaryPetDamageDealtEvent>& pets, LazyPlayer& player,
                        IdleStatUtil& statUtil, IdleParamsConfig& statsConfig,
                        LevelPassStatisticModule& levelPassStatisticModule,
                        IdleLevelDataHolder& idleLevelDataHolder, EquipmentModule& equipment);
    ~BattleDataCollector();
    BattleDataCollector(const BattleDataCollector&) = delete;
    BattleDataCollector& operator=(const BattleDataCollector&) = delete;

    // Creates the slot's entry at 0 when missing, then adds.
    void UpdateDamageDealtByEquippedItem(EquipType slot, float damage);
    // The run's total grows with every table entry, but in a world-boss battle, whose scenario counts
    // the boss's damage as its score.
    void AddToRunTotal(float damage);
    // A named counter of the battle ("SkillUses"); 0 when never set.
    std::int32_t Counter(std::string_view name) const;
    void Dispose();

private:
    void TrackEquipItemsThanCanCauseDamage(EquipmentModule& equipment);
    // The stat levels of the run (the analytics' stat parameters) and the skill uses. Their names and
    // the stats behind them are made on the first call; later calls only update the values.
    const AnalyticsParameters& StatParams();
    void OnDamage(const DamageReceiveEvent& e);
    void OnEffectAdded(const EffectAddedEvent& e);
    void OnSkillUsed(const SkillUsedEvent& e);
    void OnNewWave();
    void Track(std::string_view name);

    IAnalyticsProvider& _analyticsProvider;
    engine::DisposableBag _disposables;
    LazyPlayer& _player;
    BattleRunData& _battleRunData;
    IdleStatUtil& _statUtil;
    IdleParamsConfig& _statsConfig;
    LevelPassStatisticModule& _levelPassStatisticModule;
    IdleLevelDataHolder& _idleLevelDataHolder;
    std::map<std::string, std::int32_t, std::less<>> _dataCollector;
    AnalyticsParameters _statParams;
    // The booster of each stat entry of _statParams, in order; SkillUses follows them.
    std::vector<const ParamModificatorBoosterData*> _statBoosters;
    bool _statParamsMade = false;
};

}  // namespace game
