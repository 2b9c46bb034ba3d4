/*
 * Turns battle messages into run statistics and analytics events. Damage and skill uses are added
 * to the tables of BattleRunData, while a counter in _dataCollector holds the skill uses since the
 * last wave start. Track sends an event with the current stat levels and that counter, which
 * StatParams refreshes just before. The subscriptions made in the constructor drive all of this
 * and last until Dispose.
 */
#include "game/Battle/Statistic/BattleDataCollector.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Enemies/AI/Pets/SummonedAllyEvents.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Session/PauseScreenEvents.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/Units/SkillEvents.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {
namespace {

// Finds the key by a linear search and appends it at 0 when missing, so entries keep the order in
// which they first appeared. Use the reference at once: a later append to the same table may move
// the entries.
template <class Table, class Key>
auto& EntryOf(Table& table, const Key& key) {
    for (auto& entry : table) {
        if (entry.first == key) return entry.second;
    }
    return table.emplace_back(key, 0).second;
}

// The slot of a used skill, where the skill says it.
template <class Skill>
EquipType SourceOf(const Skill* skill) {
    // Decided at compile time: a skill type without Source() still compiles and counts under None,
    // as a null skill does.
    if constexpr (requires { skill->Source(); }) {
        return skill ? skill->Source() : EquipType::None;
    } else {
        return EquipType::None;
    }
}

}  // namespace

BattleDataCollector::BattleDataCollector(
    IAnalyticsProvider& analyticsProvider, BattleRunData& battleRunData,
    engine::ISubscriber<DamageReceiveEvent>& damage, engine::ISubscriber<EffectAddedEvent>& effects,
    engine::ISubscriber<PlayerStartDeathEvent>& death, engine::ISubscriber<SkillUsedEvent>& skills,
    engine::ISubscriber<NewWaveEvent>& waves, engine::ISubscriber<GiveUpEvent>& giveUp,
    engine::ISubscriber<PlayerSummonDamageDealtEvent>& summons,
    engine::ISubscriber<TemporaryPetDamageDealtEvent>& pets, LazyPlayer& player, IdleStatUtil& statUtil,
    IdleParamsConfig& statsConfig, LevelPassStatisticModule& levelPassStatisticModule,
    IdleLevelDataHolder& idleLevelDataHolder, EquipmentModule& equipment)
    : _analyticsProvider(analyticsProvider),
      _player(player),
      _battleRunData(battleRunData),
      _statUtil(statUtil),
      _statsConfig(statsConfig),
      _levelPassStatisticModule(levelPassStatisticModule),
      _idleLevelDataHolder(idleLevelDataHolder) {
    _dataCollector[std::string(SkillUses)] = 0;
    _disposables.Add(damage.Subscribe([this](const DamageReceiveEvent& e) { OnDamage(e); }));
    _disposables.Add(effects.Subscribe([this](const EffectAddedEvent& e) { OnEffectAdded(e); }));
    _disposables.Add(death.Subscribe([this](const PlayerStartDeathEvent&) { Track("LevelFailed"); }));
    _disposables.Add(skills.Subscribe([this](const SkillUsedEvent& e) { OnSkillUsed(e); }));
    _disposables.Add(waves.Subscribe([this](const NewWaveEvent&) { OnNewWave(); }));
    // Giving up also saves the mode's main resource collected so far; the death handler above only
    // reports its event.
    _disposables.Add(giveUp.Subscribe([this](const GiveUpEvent&) {
        Track("ExitLevel");
        const LevelMode mode = _idleLevelDataHolder.Mode;
        _levelPassStatisticModule.SaveResourceCollectedInLevelMode(
            mode, _battleRunData.GetModeMainResourceCount(mode));
    }));
    // The message names the slot itself, so no check of the attacker is needed as in OnDamage.
    _disposables.Add(summons.Subscribe([this](const PlayerSummonDamageDealtEvent& e) {
        UpdateDamageDealtByEquippedItem(e.SourceSlot, e.DamageValue);
    }));
    _disposables.Add(pets.Subscribe([this](const TemporaryPetDamageDealtEvent& e) {
        // Without the pet's data there is no key for the table, and the damage is left out of the
        // run's total too, which keeps the two in step.
        if (!e.PetUIData) return;
        EntryOf(_battleRunData.DamageDealtByTemporaryPet, *e.PetUIData) += e.DamageValue;
        AddToRunTotal(e.DamageValue);
    }));
    TrackEquipItemsThanCanCauseDamage(equipment);
}

// The handlers capture `this`, so they must be gone before the members they use.
BattleDataCollector::~BattleDataCollector() {
    Dispose();
}

void BattleDataCollector::Dispose() {
    _disposables.Dispose();
}

// Makes the entries up front so that an equipped weapon or pet that never hits is still listed
// with 0. An entry already in the run record keeps its value; other slots get theirs with their
// first damage.
void BattleDataCollector::TrackEquipItemsThanCanCauseDamage(EquipmentModule& equipment) {
    // Weapons and pets can always deal damage. Gadget parts can through their damaging active skills,
    // which their definitions will tell once the gadgets' skill records are read here.
    for (const auto& [slot, item] : equipment.Data()) {
        if (!item) continue;
        if (EquipTypeExtensions::IsWeapon(slot) || EquipTypeExtensions::IsPet(slot))
            EntryOf(_battleRunData.DamageDealtByEquippedItem, slot);
    }
}

// With 120 stored for the slot, a hit of 30.5 leaves 150.5 there and adds 30.5 to the run's total;
// in a world-boss battle only the slot's entry changes.
void BattleDataCollector::UpdateDamageDealtByEquippedItem(EquipType slot, float damage) {
    EntryOf(_battleRunData.DamageDealtByEquippedItem, slot) += damage;
    AddToRunTotal(damage);
}

void BattleDataCollector::AddToRunTotal(float damage) {
    if (_idleLevelDataHolder.Mode != LevelMode::WorldBoss) _battleRunData.AddDealtDamage(damage);
}

std::int32_t BattleDataCollector::Counter(std::string_view name) const {
    // The map's std::less<> lets it search by string_view without building a string. Unlike
    // operator[], find adds no entry, so this can be const.
    auto found = _dataCollector.find(name);
    return found == _dataCollector.end() ? 0 : found->second;
}

void BattleDataCollector::OnDamage(const DamageReceiveEvent& e) {
    // Must come before the comparison: if the player were not a Unit, the cast below would give
    // null, and a null source would then match it.
    if (e.DamageSource == nullptr) return;
    // The player is known by its IPlayer interface, which may sit at another address than the Unit
    // part of the same object. Casting to Unit first makes the two addresses comparable.
    if (static_cast<const void*>(e.DamageSource) !=
        static_cast<const void*>(dynamic_cast<Unit*>(&_player.Value())))
        return;
    UpdateDamageDealtByEquippedItem(e.CausedByType, e.UnclampedDamage);
}

// Keeps two counts: one starts again with each wave, the other is per slot and is not reset here.
// Three uses in one wave and two in the next take the counter to 3, back to 0 and then to 2, while
// the slot's entry reaches 5.
void BattleDataCollector::OnSkillUsed(const SkillUsedEvent& e) {
    ++_dataCollector[std::string(SkillUses)];
    ++EntryOf(_battleRunData.SkillUsageCumulative, SourceOf(e.ActiveSkill));
}

void BattleDataCollector::OnNewWave() {
    // Sent before the reset, so the event carries the uses of the wave just over: after 4 uses it
    // reports 4, and counting restarts at 0.
    Track("WaveStarted");
    _dataCollector[std::string(SkillUses)] = 0;
}

const AnalyticsParameters& BattleDataCollector::StatParams() {
    if (!_statParamsMade) {
        std::set<ParamType> named;
        for (const StatParamConfig& stat : _statsConfig.Stats) {
            // Stats are looked up by their parameter: the first entry of a parameter names it (the
            // damage multiplier raises the damage too).
            if (!stat.PlayerBooster || !named.insert(stat.Type).second) continue;
            // The name and the booster are added together, so index i means the same stat in both
            // lists; the loop below relies on it.
            _statParams.Add("stat_" + std::string(engine::EnumName(stat.Type)), std::int32_t{0});
            _statBoosters.push_back(stat.PlayerBooster.Get());
        }
        _statParams.Add(std::string(SkillUses), std::int32_t{0});
        _statParamsMade = true;
    }
    for (std::size_t i = 0; i < _statBoosters.size(); ++i)
        _statParams.SetValue(i, _statUtil.GetAnalyticsLevel(_statBoosters[i]));
    // SkillUses was added after the stats, so its index equals their number: with 3 boosters the
    // stats are at 0 to 2 and SkillUses at 3.
    _statParams.SetValue(_statBoosters.size(), Counter(SkillUses));
    return _statParams;
}

void BattleDataCollector::Track(std::string_view name) {
    _analyticsProvider.TrackEvent(name, StatParams(), AnalyticsNetworkType::Tenjin);
}

// Changes no statistics: it only logs an error when an effect on the player modifies SprayLength
// during a run.
void BattleDataCollector::OnEffectAdded(const EffectAddedEvent& e) {
    IPlayer& player = _player.Value();
    if (e.Unit == nullptr ||
        static_cast<const void*>(e.Unit) != static_cast<const void*>(dynamic_cast<Unit*>(&player)))
        return;
    // Effects added before the player is initialized, or in a world-boss battle, are let through
    // without the check.
    if (!player.IsInitialized() || _idleLevelDataHolder.Mode == LevelMode::WorldBoss || !e.BoosterEffect)
        return;
    // Gives null for effects of any other kind, which are then ignored.
    const auto* data = dynamic_cast<const ModifyingParametersBoosterData*>(&e.BoosterEffect->Data());
    if (data && data->parameterType == ParamType::SprayLength) {
        engine::Log::Error("Some booster tried to change param " +
                           std::string(engine::EnumName(data->parameterType)) +
                           ". But it can't change during run");
    }
}

}  // namespace game
