/*
 * Reports a battle run to analytics: two events at the start, one for each new wave in progression
 * modes, and one at the end. Start sends the start reports and then subscribes to the wave and end
 * events, and Dispose drops those subscriptions. The run's counters live in BattleRunData, which
 * this code both updates and reads. Progression and challenge modes get different event names and
 * parameters. The modules passed as pointers may be null; their values then fall back to a default
 * or are left out.
 */
#include "game/Battle/RunAnalytics/BattleRunAnalytics.h"

#include <cctype>

#include "engine/core/FrameLoop.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Progress/Statistic/StatisticModule.h"

namespace game {
namespace {

// The order matters in these three tables: the entry at index i is reported under the number i +
// 1, so SecondWeapon goes out as "Weapon2".
constexpr EquipType WeaponSlots[] = {EquipType::MainWeapon, EquipType::SecondWeapon, EquipType::SecondWeapon2,
                                     EquipType::SecondWeapon3, EquipType::SecondWeapon4};
constexpr EquipType GadgetSlots[] = {EquipType::Gadget1, EquipType::Gadget2, EquipType::Gadget3,
                                     EquipType::Gadget4, EquipType::Gadget5};
constexpr EquipType PetSlots[] = {EquipType::Pet, EquipType::Pet2, EquipType::Pet3};

}  // namespace

// Stores its references and pointers and nothing more; no event is sent or listened to before
// Start.
BattleRunAnalytics::BattleRunAnalytics(
    BattleRunData& battleRunData, IdleLevelDataHolder& idleLevelDataHolder,
    IAnalyticsProvider& analyticsProvider, IChallengeModesModule* challengeModesModule,
    IAdBuffModule* adBuffModule, ICombatMasteryModule* combatMasteryModule, StatisticModule& statisticModule,
    EquipmentModule& equipmentModule, PartsUpgradeModule* partsUpgradeModule,
    IDefinitionsProvider& definitions, IdleLoadingModule* loading, engine::Preferences& preferences,
    engine::FrameLoop& loop, engine::ISubscriber<NewWaveReachedEvent>& newWaveReached,
    engine::ISubscriber<RunEndedEvent>& runEnded, engine::ISubscriber<NewWaveEvent>& newWave)
    : _battleRunData(battleRunData),
      _idleLevelDataHolder(idleLevelDataHolder),
      _analyticsProvider(analyticsProvider),
      _challengeModesModule(challengeModesModule),
      _adBuffModule(adBuffModule),
      _combatMasteryModule(combatMasteryModule),
      _statisticModule(statisticModule),
      _equipmentModule(equipmentModule),
      _partsUpgradeModule(partsUpgradeModule),
      _definitions(definitions),
      _loading(loading),
      _preferences(preferences),
      _loop(loop),
      _newWaveReached(newWaveReached),
      _runEnded(runEnded),
      _newWave(newWave) {}

// The start report goes first, so the battle number and StartWaveNumber are set before a wave or
// end event is handled. Events raised before these subscriptions are not counted.
void BattleRunAnalytics::Start() {
    ReportRunStart();
    // Stays true once a new wave record has been reached; OnRunEnded sends it as "is_progress".
    _disposable[0] = _newWaveReached.Subscribe([this](const NewWaveReachedEvent&) { _madeProgress = true; });
    _disposable[1] = _runEnded.Subscribe([this](const RunEndedEvent& e) { OnRunEnded(e); });
    _disposable[2] = _newWave.Subscribe([this](const NewWaveEvent& e) { OnNewWave(e); });
}

// The handlers capture `this`, so the subscriptions must be dropped before the object goes away.
void BattleRunAnalytics::Dispose() {
    for (engine::Subscription& subscription : _disposable) subscription.Dispose();
}

std::string BattleRunAnalytics::ModeName() const {
    return engine::EnumToString(_idleLevelDataHolder.Mode);
}

// Two end types have fixed texts with an underscore. The rest use the enum name in lower case with
// nothing put between its words, so a name such as "AbcDef" would become "abcdef".
std::string BattleRunAnalytics::EndTypeText(RunEndType type) {
    if (type == RunEndType::TimeLose) return "time_lose";
    if (type == RunEndType::NewTierReached) return "new_stage";
    std::string text = engine::EnumToString(type);
    // Without the cast to unsigned char, a negative char value would be undefined behaviour in
    // tolower.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Joins id, tier, stars, level and rarity grade. The level is sent one-based: 3 stars at stored
// level 4 read "_S3_L5". Without the upgrade module the stored level counts as 0, so the part
// shows "_L1".
std::string BattleRunAnalytics::PartDetails(const IPartInventoryData& part) const {
    const int level = _partsUpgradeModule != nullptr ? _partsUpgradeModule->GetCurrentLevel(part) : 0;
    return part.DefId() + "_" + engine::EnumToString(part.Tier()) + "_S" + std::to_string(part.Stars()) +
           "_L" + std::to_string(level + 1) + "_" + engine::EnumToString(part.RarityGrade());
}

// Counts the weapon or gadget slots that the equipped chair's preset offers. The chair is found by
// its id among the tiers of the part groups, and then its preset by name among that group's
// characteristics. The answer -1 means the count is unknown, which differs from 0, a chair with no
// such slot.
int BattleRunAnalytics::ChairSlotsOf(bool weapons) const {
    const IPartInventoryData* chair = _equipmentModule.PartIn(EquipType::PartBody);
    if (chair == nullptr) return -1;
    for (const PartTiersGroup* group : _definitions.GetAllOf<PartTiersGroup>()) {
        bool holdsChair = false;
        // True if one of the group's tiers is this chair.
        for (const PartTierResource& tier : group->Tiers()) holdsChair |= tier.PartId == chair->DefId();
        if (!holdsChair) continue;
        for (const auto& preset : group->Characteristics()) {
            // Null presets are skipped, as are those the equipped chair does not use.
            if (preset == nullptr || preset->PresetName != chair->Preset()) continue;
            const auto* body = dynamic_cast<const BodyPartCharacteristics*>(preset.get());
            // The preset was found but describes no body part, so it has no slot list to count.
            if (body == nullptr) return -1;
            int count = 0;
            // The comparison adds 1 for a slot of the wanted type and 0 for another.
            for (PartType type : body->Slots)
                count += type == (weapons ? PartType::Weapon : PartType::Gadget);
            return count;
        }
    }
    // Reached when no group holds the chair, or when none that does has its preset.
    return -1;
}

// Gives "Locked" for a weapon or gadget slot the chair does not offer, "NA" for an available but
// empty one, and otherwise the part's details.
std::string BattleRunAnalytics::SlotDetails(EquipType slot) const {
    const bool weapon = EquipTypeExtensions::IsWeapon(slot);
    const bool gadget = slot >= EquipType::Gadget1 && slot <= EquipType::Gadget5;
    if (weapon || gadget) {
        // A chair whose preset is unknown offers every slot.
        const int slots = ChairSlotsOf(weapon);
        // One-based position of the slot within its kind. This needs the weapon values of
        // EquipType to follow each other from MainWeapon, and the gadget values from Gadget1.
        const int k = weapon ? static_cast<int>(slot) - static_cast<int>(EquipType::MainWeapon) + 1
                             : static_cast<int>(slot) - static_cast<int>(EquipType::Gadget1) + 1;
        // With 2 slots on offer, position 2 passes, since 2 <= 1 is false, and position 3 is
        // locked, since 2 <= 2. A count of -1 never locks a slot.
        if (slots >= 0 && slots <= k - 1) return "Locked";
    }
    const IPartInventoryData* part = _equipmentModule.PartIn(slot);
    return part != nullptr ? PartDetails(*part) : "NA";
}

// `damage` chooses between the damage buff and the experience buff; without the buff module
// neither is active.
bool BattleRunAnalytics::IsBuffed(bool damage) const {
    return _adBuffModule != nullptr &&
           _adBuffModule->IsParamTypeBuffed(damage ? ParamType::Damage : ParamType::ExperienceModifier);
}

// Tickets for the mode being played; 0 without the challenge module.
std::int64_t BattleRunAnalytics::TicketsLeft() const {
    return _challengeModesModule != nullptr
               ? _challengeModesModule->GetTicketsCount(_idleLevelDataHolder.Mode)
               : 0;
}

void BattleRunAnalytics::ReportRunStart() {
    _battleRunData.LevelStartAnalyticsSent = true;
    // The number is raised and stored before it is reported: a stored 4 becomes 5, and
    // AnalyticsUIExtensions then reads the same 5 for its events in this battle.
    const std::int32_t battleNumber = Level::BattleNumber(_preferences) + 1;
    Level::SetBattleNumber(_preferences, battleNumber);
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", battleNumber);
    // Without a loading module the start counts as 0, so "LoadingTime" is then the whole time on
    // the frame loop's clock.
    const float loadStart = _loading != nullptr ? _loading->LoadStartTime : 0.0f;
    parameters.Add("LoadingTime", static_cast<float>(_loop.Time().time) - loadStart);
    parameters.Add("Mode", ModeName());
    parameters.Add("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
    // The index is zero-based, the reported wave one-based.
    parameters.Add("Wave", _idleLevelDataHolder.WaveIndex + 1);
    const IPartInventoryData* chair = _equipmentModule.PartIn(EquipType::PartBody);
    parameters.Add("Chair", chair != nullptr ? PartDetails(*chair) : std::string("NA"));
    const IPartInventoryData* gamepad = _equipmentModule.PartIn(EquipType::PartGamepad);
    parameters.Add("Gamepad", gamepad != nullptr ? PartDetails(*gamepad) : std::string("NA"));
    for (int i = 0; i < 5; ++i) parameters.Add("Weapon" + std::to_string(i + 1), SlotDetails(WeaponSlots[i]));
    for (int i = 0; i < 5; ++i) parameters.Add("Gadget" + std::to_string(i + 1), SlotDetails(GadgetSlots[i]));
    for (int i = 0; i < 3; ++i) {
        // Pets are looked up in the equipment data directly, because the report needs the item's
        // id and level rather than part details. A missing slot, an empty entry and an entry
        // without an item all end up as "NA".
        const auto found = _equipmentModule.Data().find(PetSlots[i]);
        const IInventoryData* pet =
            found != _equipmentModule.Data().end() && found->second ? found->second->ItemData.get() : nullptr;
        parameters.Add("Pet" + std::to_string(i + 1),
                       pet != nullptr ? pet->DefId() + "_" + std::to_string(pet->Lvl()) : std::string("NA"));
    }
    _analyticsProvider.TrackEvent("LevelStarted", parameters, AnalyticsNetworkType::DefaultNetworks);
    // Also sets StartWaveNumber in the run data, so it is needed for more than the event it sends.
    ReportSecondNetworkStart();
}

// Sends the start event for Firebase, with one set of parameters for challenge modes and another
// for progression modes.
void BattleRunAnalytics::ReportSecondNetworkStart() {
    const LevelMode mode = _idleLevelDataHolder.Mode;
    AnalyticsParameters parameters;
    if (!LevelModeExtensions::IsProgressionMode(mode)) {
        // A challenge run starts from wave 1, with no chapter offset.
        _battleRunData.StartWaveNumber = 1;
        parameters.Add("challenge_mode", ModeName());
        parameters.Add("is_damage_boost", IsBuffed(true));
        parameters.Add("is_exp_boost", IsBuffed(false));
        parameters.Add("tickets_left", TicketsLeft());
        _analyticsProvider.TrackEvent("level_start_challenge", parameters, AnalyticsNetworkType::Firebase);
        return;
    }
    // S: where the held chapter starts; T: where the first chapter of its drops tier starts.
    std::int32_t start = 0;
    std::int32_t tierStart = 0;
    // Without a chapter config both starts stay 0, so the run is reported from wave 1 with no
    // ticket used.
    if (const IdleChapterConfig* chapters = _idleLevelDataHolder.ChapterConfig) {
        start = chapters->GetWavesCountWhenChapterCompleted(_idleLevelDataHolder.ChapterIndex);
        tierStart = start;
        const IdleChapterData* held = chapters->GetChapterByIndex(_idleLevelDataHolder.ChapterIndex);
        const auto& all = chapters->AllChapters();
        // Searches from the front for the first chapter with the held chapter's drops tier. With
        // tiers 1, 1, 2, 2 and index 3 held, it stops at index 2. If the held chapter is not found
        // the loop does not run, and tierStart stays equal to start.
        for (std::size_t i = 0; held != nullptr && i < all.size(); ++i) {
            if (all[i].GetDropsTier() == held->GetDropsTier()) {
                tierStart = chapters->GetWavesCountWhenChapterCompleted(static_cast<std::int32_t>(i));
                break;
            }
        }
    }
    // The start is a count of waves, so the first wave played is one more: 30 gives 31.
    _battleRunData.StartWaveNumber = static_cast<std::uint32_t>(start + 1);
    parameters.Add("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
    parameters.Add("mode", ModeName());
    parameters.Add("wave", start + 1);
    // True when the held chapter starts at another wave than the first chapter of its tier.
    parameters.Add("is_ticket_use", start != tierStart);
    parameters.Add("is_damage_boost", IsBuffed(true));
    parameters.Add("is_exp_boost", IsBuffed(false));
    _analyticsProvider.TrackEvent("level_start_main", parameters, AnalyticsNetworkType::Firebase);
}

void BattleRunAnalytics::OnNewWave(const NewWaveEvent& e) {
    // Counted in challenge modes too, so this must stay ahead of the return below. The first wave
    // passes nothing: after three wave events, the first flagged as such, the count is 2.
    if (!e.IsFirstWave) ++_battleRunData.PassedWavesCount;
    if (!LevelModeExtensions::IsProgressionMode(_idleLevelDataHolder.Mode)) return;
    // Kept from wave to wave, so that its entries' room serves every wave.
    AnalyticsParameters& parameters = _waveParameters;
    // The map still holds the previous wave's entries, which would otherwise be sent again.
    parameters.Clear();
    parameters.AddCopy("wave", _battleRunData.CurrentWaveNumber());
    parameters.AddCopy("mode", ModeName());
    parameters.AddCopy("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
    parameters.AddCopy("speedUp", static_cast<float>(_loop.Time().timeScale));
    // Already raised above for this event, so the second wave reports 1.
    parameters.AddCopy("waves_completed", _battleRunData.PassedWavesCount);
    parameters.AddCopy("auto_play", _battleRunData.AutoPlayEnabled);
    _analyticsProvider.TrackEvent("wave_started", parameters, AnalyticsNetworkType::Firebase);
}

// Sends one closing event, chosen by mode. Wave, play time, ad time and ads watched come from
// BattleRunData as they stand when the run ends.
void BattleRunAnalytics::OnRunEnded(const RunEndedEvent& e) {
    AnalyticsParameters parameters;
    if (LevelModeExtensions::IsProgressionMode(_idleLevelDataHolder.Mode)) {
        parameters.Add("wave", _battleRunData.CurrentWaveNumber());
        parameters.Add("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
        parameters.Add("mode", ModeName());
        parameters.Add("end_type", EndTypeText(e.Type));
        parameters.Add("is_progress", _madeProgress);
        parameters.Add("count_wave_progress", _battleRunData.PassedWavesCount);
        parameters.Add("auto_play", _battleRunData.AutoPlayEnabled);
        parameters.Add("time_in_ad", _battleRunData.AdTime);
        parameters.Add("time_in_core_wo_ads", _battleRunData.PlayTime);
        parameters.Add("ads_watched", _battleRunData.AdsWatched);
        parameters.Add("cards_pool", AnalyticsUIExtensions::GetCardRarityString(0, 0, 0));
        if (_combatMasteryModule != nullptr) {
            // The module supplies the key as well as the value; without the module the event has
            // no such entry.
            auto [key, value] = _combatMasteryModule->GetAnalyticsMasteryString();
            parameters.Add(std::move(key), std::move(value));
        }
        parameters.Add("main_rating", -1);
        _analyticsProvider.TrackEvent("level_end_main", parameters, AnalyticsNetworkType::Firebase);
        return;
    }
    // Challenge runs report the tickets left and leave out the progress flag and the count of
    // passed waves.
    parameters.Add("challenge_mode", ModeName());
    parameters.Add("wave", _battleRunData.CurrentWaveNumber());
    parameters.Add("core_id", static_cast<std::int32_t>(_statisticModule.GetRunsCount()));
    parameters.Add("end_type", EndTypeText(e.Type));
    parameters.Add("tickets_left", TicketsLeft());
    parameters.Add("auto_play", _battleRunData.AutoPlayEnabled);
    parameters.Add("time_in_ad", _battleRunData.AdTime);
    parameters.Add("time_in_core_wo_ads", _battleRunData.PlayTime);
    parameters.Add("ads_watched", _battleRunData.AdsWatched);
    _analyticsProvider.TrackEvent("level_end_challenge", parameters, AnalyticsNetworkType::Firebase);
}

}  // namespace game
