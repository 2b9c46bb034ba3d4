/*
 * Turns experience into mastery levels for the equipped part groups, and turns those levels into
 * player and enemy effects. ApplyExperience splits the experience among the groups, raises each
 * along its ladder up to the cap of the current wave block, then reports the global journey steps
 * crossed by the summed levels. Each level gained opens one left or right buff choice, stored by
 * ChangeBuffSelection. The set of equipped groups is shared by nearly all of this: the constructor
 * fills it and OnEquipmentChanged keeps it current, publishing the effects that come and go. The
 * remaining methods build data for display and analytics from the same saved progress.
 */
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

namespace {

// Signed on purpose: callers compute StepCount - 1 and compare levels that may be -1, which an
// unsigned size would wrap.
std::int32_t StepCount(const CombatMasteryProgression& ladder) {
    return static_cast<std::int32_t>(ladder.Steps.size());
}

// Does no range check, so the step must lie in 0..StepCount - 1; callers clamp it or loop within
// the count.
float Required(const CombatMasteryProgression& ladder, std::int32_t step) {
    return ladder.Steps[static_cast<std::size_t>(step)].RequiredExperience;
}

// The last ladder step whose requirement is at most `experience`, -1 when none.
std::int32_t LevelFor(const CombatMasteryProgression& ladder, float experience) {
    // Step 0 is the level a group starts from, so the index found is the level itself: with
    // requirements 0, 10, 30 an experience of 15 gives level 1. The result can be -1, which
    // TryApplyExperienceToPart clamps to 0.
    std::int32_t level = -1;
    for (std::int32_t k = 0; k < StepCount(ladder); ++k) {
        if (Required(ladder, k) <= experience) level = k;
    }
    return level;
}

// The group listing the part: the one its extra data names, else the first whose tiers list it.
const PartTiersGroup* GroupOf(IDefinitionsProvider& definitions, const std::string& partId) {
    // A part without extra data raises KeyNotFoundException, which is expected here: it falls
    // through to the scan of the groups, as does a group name that does not resolve.
    try {
        const ExtraDataMap& extra = definitions.GetExtraData(partId);
        if (const auto found = extra.find(std::string_view("PartTiersGroup")); found != extra.end()) {
            PartTiersGroup* group = nullptr;
            if (definitions.TryGet(found->second, group)) return group;
        }
    } catch (const engine::KeyNotFoundException&) {
    }
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) {
        for (const PartTierResource& entry : group->Tiers()) {
            if (entry.PartId == partId) return group;
        }
    }
    return nullptr;
}

}  // namespace

CombatMasteryModule::CombatMasteryModule(LazyState<CombatMasteryModuleState>& state,
                                         IDefinitionsProvider& definitions, EquipmentModule& equipment,
                                         ILocksResolver& locks, ILevelPassStatistic& levelPass,
                                         engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                                         engine::IPublisher<RemoveBoosterEffectEvent>& removeBoosterEffect,
                                         engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                                         engine::IPublisher<AfterStatChanged>& afterStatChanged,
                                         engine::IPublisher<CombatMasteryUnlockEvent>& unlockEvent,
                                         engine::IPublisher<FeatureChangeEvent>& featureChanged,
                                         engine::ISubscriber<EquipmentChanged>& equipmentChanged)
    : MetaModuleBase(state, "game::CombatMasteryModule"),
      _definitions(definitions),
      _config(definitions.Get<CombatMasteryMainConfig>(ConfigId)),
      _equipment(equipment),
      _locks(locks),
      _levelPass(levelPass),
      _applyBoosterEffect(applyBoosterEffect),
      _removeBoosterEffect(removeBoosterEffect),
      _beforeStatChanged(beforeStatChanged),
      _afterStatChanged(afterStatChanged),
      _unlockEvent(unlockEvent),
      _featureChanged(featureChanged) {
    // Filled before subscribing and without publishing any effect, so the first equipment change
    // is compared with what was worn at construction. Only groups that differ from it then send
    // events.
    for (auto& group : GetCurrentlyEquippedGroups()) _equippedGroups.insert(std::move(group));
    _equipmentSubscription =
        equipmentChanged.Subscribe([this](const EquipmentChanged&) { OnEquipmentChanged(); });
}

bool CombatMasteryModule::Unlocked() const {
    return _locks.IsUnlocked(_config.Lock.get());
}

bool CombatMasteryModule::IsUnlocked(std::int32_t& wave) const {
    const auto* byWaves = dynamic_cast<const ByCompletedWavesLock*>(_config.Lock.get());
    // A missing lock also ends here with wave 0, since a dynamic_cast of null gives null. The wave
    // is only information for the caller; the answer comes from the lock resolver.
    wave = byWaves ? byWaves->Wave : 0;
    return Unlocked();
}

const CombatMasteryProgression* CombatMasteryModule::LadderOf(PartType type, std::string_view groupId) const {
    return _config.Progression().TryGetValue(type, groupId);
}

// Saved progress is keyed by group id alone, without a part type, so the three tables are searched
// in turn and the first match wins. An id used in two tables would always resolve to the earlier
// one.
const CombatMasteryProgression* CombatMasteryModule::LadderOf(std::string_view groupId) const {
    const CombatMasteryProgressionConfig& ladders = _config.Progression();
    if (const auto* ladder = ladders.ChairMastery.TryGetValue(groupId)) return ladder;
    if (const auto* ladder = ladders.WeaponsMastery.TryGetValue(groupId)) return ladder;
    return ladders.GadgetsMastery.TryGetValue(groupId);
}

void CombatMasteryModule::WarnUnknownGroupsOnce() const {
    // The total mastery is asked for often, so the flag limits the scan and its warnings to the
    // first call on this object.
    if (_unknownGroupsChecked) return;
    _unknownGroupsChecked = true;
    for (const auto& [groupId, progress] : SavedState().PartProgress) {
        if (!LadderOf(groupId))
            engine::Log::Warning("Combat mastery: the saved part group " + groupId +
                                 " has no ladder any more; its progress is kept and counts nothing");
    }
}

std::int32_t CombatMasteryModule::UnlockedMasteryCount() const {
    WarnUnknownGroupsOnce();
    std::int32_t total = 0;
    for (const auto& [groupId, progress] : SavedState().PartProgress) {
        // A saved group whose ladder is gone keeps its level in the state but adds nothing here.
        // With levels 4 and 3 on known groups and 2 on a vanished one, the total is 7.
        if (LadderOf(groupId)) total += progress.Level;
    }
    return total;
}

std::int32_t CombatMasteryModule::MaxMasteryCount() const {
    // Reads the last entry as the maximum, which relies on the journey being listed by rising
    // requirement.
    return _config.GlobalProgression.empty() ? 0 : _config.GlobalProgression.back().RequiredMasteryLevels;
}

std::int32_t CombatMasteryModule::CurrentMasteryIndex() const {
    const std::int32_t total = UnlockedMasteryCount();
    // Stays -1 while even the first step is out of reach. For requirements 5, 10, 20 a total of 12
    // gives index 1, and a total of 4 gives -1.
    std::int32_t index = -1;
    for (std::size_t i = 0; i < _config.GlobalProgression.size(); ++i) {
        if (_config.GlobalProgression[i].RequiredMasteryLevels <= total) index = static_cast<std::int32_t>(i);
    }
    return index;
}

const CombatMasteryWaveBlock& CombatMasteryModule::GetCurrentWaveBlock() const {
    return _config.BlockForWave(_levelPass.WavesCount(LevelMode::Main) - 1);
}

CombatMasteryGlobalStepData CombatMasteryModule::GetGlobalJourneyStep(std::int32_t index,
                                                                      bool mustHaveBuff) const {
    const auto& journey = _config.GlobalProgression;
    CombatMasteryGlobalStepData data;
    if (journey.empty()) return data;
    const std::int32_t last = static_cast<std::int32_t>(journey.size()) - 1;
    // Indices outside the journey are accepted: -1 becomes the first step and one past the end
    // becomes the last. GlobalInfo depends on this at both ends of the journey.
    std::int32_t chosen = std::clamp(index, 0, last);
    // Searches forward only. When no step from here to the end has an enabled buff, the clamped
    // step is kept and Buff stays at its default.
    if (mustHaveBuff) {
        for (std::int32_t k = chosen; k <= last; ++k) {
            if (journey[static_cast<std::size_t>(k)].EnabledBuff()) {
                chosen = k;
                break;
            }
        }
    }
    const CombatMasteryGlobalStep& step = journey[static_cast<std::size_t>(chosen)];
    data.Index = chosen;
    if (const EffectToApply* buff = step.EnabledBuff()) data.Buff = *buff;
    data.Mastery = step.RequiredMasteryLevels;
    // Compared with the real index, not the clamped one: before the first step is reached the
    // current index is -1, so step 0 is returned but not marked current.
    data.IsCurrent = chosen == CurrentMasteryIndex();
    data.IsLast = chosen == last;
    // A requirement of 0 would divide by zero, so it counts as complete. The ratio is not capped
    // and exceeds 1 for steps already passed.
    data.Progress = step.RequiredMasteryLevels > 0 ? static_cast<float>(UnlockedMasteryCount()) /
                                                         static_cast<float>(step.RequiredMasteryLevels)
                                                   : 1.0f;
    return data;
}

CombatMasteryGlobalInfo CombatMasteryModule::GlobalInfo() const {
    const std::int32_t current = CurrentMasteryIndex();
    CombatMasteryGlobalInfo info;
    info.CurrentStep = GetGlobalJourneyStep(current, false);
    // Asks for the next step that has a buff, so steps without one are jumped over and the
    // progress pair below aims at that buff's requirement. At the end of the journey the last step
    // is returned again.
    info.NextStep = GetGlobalJourneyStep(current + 1, true);
    info.Progress = {UnlockedMasteryCount(), info.NextStep.Mastery};
    return info;
}

std::vector<CombatMasteryGlobalStepData> CombatMasteryModule::GetGlobalJourney() const {
    // Steps without an enabled buff are dropped first, so Index and IsLast below refer to places
    // in this shorter list, not in GlobalProgression.
    std::vector<const CombatMasteryGlobalStep*> buffSteps;
    for (const CombatMasteryGlobalStep& step : _config.GlobalProgression) {
        if (step.EnabledBuff()) buffSteps.push_back(&step);
    }
    const std::int32_t total = UnlockedMasteryCount();
    const CombatMasteryGlobalStep* ongoing = nullptr;
    for (const CombatMasteryGlobalStep* step : buffSteps) {
        // The comparison includes equality, so a step whose requirement has just been met exactly
        // remains the current one until the total goes beyond it. Once every requirement is below
        // the total, no step is current.
        if (step->RequiredMasteryLevels >= total) {
            ongoing = step;
            break;
        }
    }
    std::vector<CombatMasteryGlobalStepData> journey;
    journey.reserve(buffSteps.size());
    for (std::size_t i = 0; i < buffSteps.size(); ++i) {
        const CombatMasteryGlobalStep& step = *buffSteps[i];
        // Progress is measured over the stretch since the previous buff step and is not clamped.
        // With requirements 10, 30, 60 and a total of 15, the values are 1.5, 0.25 and -0.5, so a
        // reader has to limit them before drawing a bar.
        const std::int32_t previous = i == 0 ? 0 : buffSteps[i - 1]->RequiredMasteryLevels;
        const std::int32_t stretch = step.RequiredMasteryLevels - previous;
        CombatMasteryGlobalStepData data;
        data.Index = static_cast<std::int32_t>(i);
        data.Buff = *step.EnabledBuff();
        data.Mastery = step.RequiredMasteryLevels;
        data.IsCurrent = &step == ongoing;
        data.IsLast = i + 1 == buffSteps.size();
        data.Progress = stretch > 0 ? static_cast<float>(total - previous) / static_cast<float>(stretch)
                                    : (total >= step.RequiredMasteryLevels ? 1.0f : 0.0f);
        journey.push_back(std::move(data));
    }
    return journey;
}

// Builds the scroll list as a divider for the first wave block, then one entry per level, with a
// further divider wherever a block's level cap is reached. Entry i covers the way from ladder step
// i to i + 1, so a ladder of n steps gives n - 1 levels. Without wave blocks the list is empty.
std::vector<ICombatMasteryScrollStep> CombatMasteryModule::LadderSteps(
    const std::string& groupId, const CombatMasteryProgression& ladder) const {
    std::vector<ICombatMasteryScrollStep> steps;
    const auto& blocks = _config.MasteryLevelsBlock;
    if (blocks.empty()) return steps;
    const MasteryPartProgress* progress = FindProgress(groupId);
    const float experience = progress ? progress->TotalExperience : 0.0f;
    const bool hasProgress = experience > 0.0f;
    const std::int32_t highestWave = _levelPass.WavesCount(LevelMode::Main) - 1;
    const std::int32_t count = StepCount(ladder);
    std::size_t block = 0;
    bool passed = true;
    steps.emplace_back(CombatMasteryPartDividerStepData{&blocks[0], !hasProgress, 1.0f});
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        // Levels behind a block whose wave has not been reached stay at 0, whatever experience is
        // stored.
        float filled = 0.0f;
        if (passed) {
            const float low = Required(ladder, i);
            const float span = Required(ladder, i + 1) - low;
            // Two levels at one requirement: the level is either full or empty.
            filled = span > 0.0f ? (experience - low) / span : (experience >= low + span ? 1.0f : 0.0f);
        }
        float shown = filled;
        bool current = false;
        // The first level is drawn on a compressed scale: empty without experience, otherwise
        // starting at 0.45 and filling the remaining 0.55. With requirements 0 and 100 and an
        // experience of 40, filled is 0.4 and shown is 0.45 + 0.22 = 0.67.
        if (i == 0) {
            shown = !hasProgress ? 0.0f : (filled < 0.0f ? 0.45f : 0.45f + 0.55f * std::min(filled, 1.0f));
            current = hasProgress && passed && shown < 1.0f;
        } else {
            // Requiring the level's own lower bound leaves later levels unmarked, as their filled
            // value is negative and would otherwise pass the test. A level filled to exactly 1
            // hands the mark to the next one.
            current = filled < 1.0f && passed && hasProgress && experience >= Required(ladder, i);
        }
        // On a finished ladder there is no next level to take the mark, so the last one keeps it.
        if (i + 1 == count - 1 && shown >= 1.0f) current = true;
        CombatMasteryPartStepData level;
        level.Index = i;
        level.Config = &ladder.Steps[static_cast<std::size_t>(i + 1)];
        // Reads the saved choice when called, not when the list is built, so a later
        // ChangeBuffSelection shows up without rebuilding. It captures this module, which
        // therefore has to outlive the list. A level not gained yet has no saved entry and answers
        // NotSelected.
        level.BuffSelection = [this, groupId, i] {
            const MasteryPartProgress* saved = FindProgress(groupId);
            if (!saved || i >= static_cast<std::int32_t>(saved->Steps.size()))
                return MasteryPartBuffSelection::NotSelected;
            return saved->Steps[static_cast<std::size_t>(i)].Selection;
        };
        level.IsCurrent = current;
        level.Progress = shown;
        steps.emplace_back(std::move(level));
        // With a cap of 5 in the current block, the next divider follows the entry with i = 4, the
        // one that leads to level 5. The divider's flag is set only when that level is full and
        // the next block's wave is still missing, which is where the group is held back.
        if (block + 1 < blocks.size() && i + 1 >= blocks[block].MaxPartMastery) {
            ++block;
            passed = highestWave >= blocks[block].Wave;
            steps.emplace_back(CombatMasteryPartDividerStepData{&blocks[block], !passed && shown >= 1.0f,
                                                                shown >= 1.0f ? 1.0f : 0.0f});
        }
    }
    return steps;
}

CombatMasteryPartMasteryProgressData CombatMasteryModule::MasteryProgressData(
    const PartTiersGroup& group, const CombatMasteryProgression& ladder) {
    // Asking for a group that was never trained adds an empty entry to the saved state, unlike the
    // const queries, which use FindProgress.
    const MasteryPartProgress& progress = GetOrAddProgress(group.Id());
    CombatMasteryPartMasteryProgressData data;
    data.PartGroup = &group;
    data.MasteryLevel = progress.Level;
    const std::int32_t last = StepCount(ladder) - 1;
    // The target is the requirement of the next level. At the ladder's end the clamp yields the
    // last requirement, and an empty ladder gives 0.
    const float next = last < 0 ? 0.0f : Required(ladder, std::clamp(progress.Level + 1, 0, last));
    data.Experience = {progress.TotalExperience, next};
    data.Steps = LadderSteps(group.Id(), ladder);
    return data;
}

const MasteryPartProgress* CombatMasteryModule::FindProgress(std::string_view groupId) const {
    const auto& parts = SavedState().PartProgress;
    const auto found = parts.find(groupId);
    return found == parts.end() ? nullptr : &found->second;
}

MasteryPartProgress& CombatMasteryModule::GetOrAddProgress(std::string_view groupId) {
    auto& parts = State().PartProgress;
    auto found = parts.find(groupId);
    if (found == parts.end()) found = parts.emplace(std::string(groupId), MasteryPartProgress{}).first;
    return found->second;
}

std::int32_t CombatMasteryModule::MaxMasteryLevelInEquippedParts() const {
    // Starts at 1, so the answer is at least 1 even with nothing equipped or no level gained.
    std::int32_t highest = 1;
    for (const auto& [type, groupId] : _equippedGroups) {
        if (const MasteryPartProgress* progress = FindProgress(groupId))
            highest = std::max(highest, progress->Level);
    }
    return highest;
}

// Counts buffs chosen, not levels reached: a group at level 4 with two choices made adds 2.
float CombatMasteryModule::MasteryCountInCurrentEquipment() const {
    float count = 0.0f;
    for (const auto& [type, groupId] : _equippedGroups) {
        const MasteryPartProgress* progress = FindProgress(groupId);
        if (!progress) continue;
        for (const MasteryPartProgressStep& step : progress->Steps) {
            if (step.Selection != MasteryPartBuffSelection::NotSelected) count += 1.0f;
        }
    }
    return count;
}

std::int32_t CombatMasteryModule::PartMasteryLevel(std::string_view groupId) const {
    const MasteryPartProgress* progress = FindProgress(groupId);
    return progress ? progress->Level : 0;
}

std::vector<std::pair<PartType, std::string>> CombatMasteryModule::GetCurrentlyEquippedGroups() const {
    std::vector<std::pair<PartType, std::string>> groups;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        // Pets and the gamepad slot take no part in mastery, so they neither receive a share of
        // experience nor contribute effects.
        if (EquipTypeExtensions::IsPet(slot) || slot == EquipType::PartGamepad) return;
        const PartTiersGroup* group = GroupOf(_definitions, part.DefId());
        if (!group) return;
        std::pair<PartType, std::string> pair{part.Type(), group->Id()};
        // Two worn parts of one group count once. Without this the group would take two shares in
        // the experience split and appear twice in every comparison with the equipped set.
        if (std::find(groups.begin(), groups.end(), pair) == groups.end()) groups.push_back(std::move(pair));
    });
    return groups;
}

bool CombatMasteryModule::HasEquippedPart(std::string_view groupId) const {
    for (const auto& [type, id] : _equippedGroups) {
        if (id == groupId) return true;
    }
    return false;
}

std::vector<EffectToApply> CombatMasteryModule::GetPartMasteryEffects(PartType type,
                                                                      std::string_view groupId) const {
    std::vector<EffectToApply> effects;
    const MasteryPartProgress* progress = FindProgress(groupId);
    const CombatMasteryProgression* ladder = progress ? LadderOf(type, groupId) : nullptr;
    if (!ladder) return effects;
    // The level is raised to at least 0 before the cast, because a negative one would become a
    // huge unsigned number. The smaller of level and saved entries then bounds the walk.
    const std::size_t levels =
        std::min(static_cast<std::size_t>(std::max(progress->Level, 0)), progress->Steps.size());
    // Saved entry i belongs to ladder step i + 1, since step 0 is the starting level and offers no
    // choice. Choices Left, NotSelected, Right at level 3 yield the left buff of step 1 and the
    // right buff of step 3. The second condition covers a ladder shorter than the saved progress.
    for (std::size_t i = 0; i < levels && i + 1 < ladder->Steps.size(); ++i) {
        const MasteryPartBuffSelection selection = progress->Steps[i].Selection;
        if (selection == MasteryPartBuffSelection::NotSelected) continue;
        const CombatMasteryProgressStep& step = ladder->Steps[i + 1];
        effects.push_back(selection == MasteryPartBuffSelection::Left ? step.Left : step.Right);
    }
    return effects;
}

std::vector<CombatMasteryPartUpgradeData> CombatMasteryModule::ApplyExperience(
    float experience, std::vector<EffectToApply>& globalProgressionEffects) {
    // Taken before any group is raised; GlobalLevelUp needs the old total to tell which journey
    // steps were crossed.
    const std::int32_t currentMastery = UnlockedMasteryCount();
    std::vector<CombatMasteryPartUpgradeData> results;
    std::int32_t increasedMastery = 0;
    if (!_equippedGroups.empty()) {
        // Equal shares by group, not by part: 90 experience over three groups gives 30 each. The
        // enclosing check for an empty set also prevents a division by zero.
        const float share = experience / static_cast<float>(_equippedGroups.size());
        for (const auto& [type, groupId] : _equippedGroups) {
            CombatMasteryPartUpgradeData result;
            if (!TryApplyExperienceToPart(type, groupId, share, result)) continue;
            increasedMastery += result.MasteryLevelIncrease;
            results.push_back(std::move(result));
        }
    }
    globalProgressionEffects = GlobalLevelUp(currentMastery, increasedMastery);
    _featureChanged.Publish(FeatureChangeEvent{GameFeature::CombatMastery});
    return results;
}

bool CombatMasteryModule::TryApplyExperienceToPart(PartType type, std::string_view groupId, float experience,
                                                   CombatMasteryPartUpgradeData& result) {
    const CombatMasteryProgression* ladder = LadderOf(type, groupId);
    if (!ladder || ladder->Steps.empty()) {
        engine::Log::Error("Part progression not found for " + std::string(groupId));
        result = CombatMasteryPartUpgradeData{};
        return false;
    }
    MasteryPartProgress& progress = GetOrAddProgress(groupId);
    const std::int32_t maxLevel = StepCount(*ladder) - 1;
    // The wave block limits the level, but never beyond the ladder's last index, so cap can be
    // used to read a requirement below.
    const std::int32_t cap = std::clamp(GetCurrentWaveBlock().MaxPartMastery, 0, maxLevel);
    const std::int32_t old = progress.Level;
    // A group at its ladder's end or at (or above) the block's cap gains nothing; a level stored above
    // the cap (a start boost) is kept with its buffs.
    if (old >= maxLevel || old >= cap) {
        result = CombatMasteryPartUpgradeData{std::string(groupId), old, 0, 0.0f, {0.0f, 0.0f}, true};
        return true;
    }
    const float sum = progress.TotalExperience + experience;
    // Several levels can be gained at once, as the level is looked up from the summed experience.
    // A sum below the first requirement gives -1 and is raised to 0.
    const std::int32_t level = std::clamp(LevelFor(*ladder, sum), 0, cap);
    // Steps is then extended to one entry per level, which ChangeBuffSelection relies on when it
    // indexes the list.
    progress.Level = level;
    // Experience beyond the cap is dropped, not saved up for the next block: with a requirement of
    // 30 at the cap, a sum of 45 is stored as 30.
    progress.TotalExperience = std::clamp(sum, 0.0f, Required(*ladder, cap));
    while (static_cast<std::int32_t>(progress.Steps.size()) < level) progress.Steps.push_back({});
    // The max and min keep both indices on the ladder at level 0 and at the last level.
    const float low = Required(*ladder, std::max(level - 1, 0));
    const float high = Required(*ladder, std::min(level + 1, maxLevel));
    result = CombatMasteryPartUpgradeData{std::string(groupId),
                                          level,
                                          level - old,
                                          experience,
                                          {progress.TotalExperience - low, high - low},
                                          level == maxLevel || level == cap};
    return true;
}

std::vector<EffectToApply> CombatMasteryModule::GlobalLevelUp(std::int32_t currentMastery,
                                                              std::int32_t increasedMastery) {
    std::vector<EffectToApply> crossed;
    if (increasedMastery == 0) return crossed;
    // The new total is capped while the increase in the message is not: going from 48 by 5 with a
    // maximum of 50 publishes a total of 50 and an increase of 5.
    const std::int32_t newCount = std::min(currentMastery + increasedMastery, MaxMasteryCount());
    _unlockEvent.Publish(CombatMasteryUnlockEvent(newCount, increasedMastery));
    for (const CombatMasteryGlobalStep& step : _config.GlobalProgression) {
        // Strict on the old total and inclusive on the new one, so a step is reported only in the
        // run that reaches it. A requirement of 10 is crossed going from 8 to 11, and not again
        // from 11 onwards.
        if (currentMastery < step.RequiredMasteryLevels && step.RequiredMasteryLevels <= newCount) {
            if (const EffectToApply* buff = step.EnabledBuff()) crossed.push_back(*buff);
        }
    }
    return crossed;
}

void CombatMasteryModule::ChangeBuffSelection(std::string_view groupId,
                                              const CombatMasteryPartStepData& stepData,
                                              MasteryPartBuffSelection tapSelection) {
    // The two stat messages bracket the change, so listeners can compare values before and after;
    // the choice and the booster events have to stay between them.
    _beforeStatChanged.Publish(BeforeStatChanged{});
    // Index has to name a level already gained, otherwise at() throws std::out_of_range. Config in
    // the same step data already points at ladder step Index + 1, so no offset is applied here.
    MasteryPartProgressStep& entry =
        GetOrAddProgress(groupId).Steps.at(static_cast<std::size_t>(stepData.Index));
    const bool equipped = HasEquippedPart(groupId);
    // An unequipped group's buffs do not act, so there is nothing to withdraw.
    if (entry.Selection != MasteryPartBuffSelection::NotSelected && equipped) {
        if (const auto old = stepData.Config->GetEffect(entry.Selection))
            _removeBoosterEffect.Publish(RemoveBoosterEffectEvent{
                old->Effect.Get(), static_cast<float>(old->Stacks), EquipType::None});
    }
    entry.Selection = tapSelection;
    // The old buff was withdrawn first, so left and right of one level do not act together. For an
    // unequipped group the choice is only stored, and OnEquipmentChanged applies it when the group
    // is put on.
    if (equipped) {
        if (const auto chosen = stepData.Config->GetEffect(tapSelection))
            _applyBoosterEffect.Publish(ApplyBoosterEffectEvent{
                chosen->Effect.Get(), Faction::Player, static_cast<float>(chosen->Stacks), EquipType::None});
    }
    _afterStatChanged.Publish(AfterStatChanged{});
    _featureChanged.Publish(FeatureChangeEvent{GameFeature::CombatMastery});
}

// Visits the buffs of all journey steps reached, then the chosen buffs of the equipped groups. The
// second part follows the same bounds and index offset as GetPartMasteryEffects, so a change to
// one belongs in the other too.
template <class F>
void CombatMasteryModule::ForEachEffect(F&& visit) const {
    const std::int32_t total = UnlockedMasteryCount();
    for (const CombatMasteryGlobalStep& step : _config.GlobalProgression) {
        if (step.RequiredMasteryLevels > total) continue;
        if (const EffectToApply* buff = step.EnabledBuff()) visit(*buff);
    }
    for (const auto& [type, groupId] : _equippedGroups) {
        const MasteryPartProgress* progress = FindProgress(groupId);
        const CombatMasteryProgression* ladder = progress ? LadderOf(type, groupId) : nullptr;
        if (!ladder) continue;
        const std::size_t levels =
            std::min(static_cast<std::size_t>(std::max(progress->Level, 0)), progress->Steps.size());
        for (std::size_t i = 0; i < levels && i + 1 < ladder->Steps.size(); ++i) {
            const MasteryPartBuffSelection selection = progress->Steps[i].Selection;
            if (selection == MasteryPartBuffSelection::NotSelected) continue;
            const CombatMasteryProgressStep& step = ladder->Steps[i + 1];
            visit(selection == MasteryPartBuffSelection::Left ? step.Left : step.Right);
        }
    }
}

void CombatMasteryModule::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    // This filter and the one in AddEffectsForEnemyByTag are opposites, so an effect with data
    // lands in exactly one of the two lists; one without data is skipped by both.
    ForEachEffect([&results](const EffectToApply& effect) {
        const BoosterEffectData* data = effect.Effect.Get();
        if (data && !data->IsForEnemies())
            results.emplace_back(data, static_cast<float>(effect.Stacks), EquipType::None);
    });
}

// The tag is not looked at: the enemy effects are the same for every kind of enemy.
void CombatMasteryModule::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    ForEachEffect([&boosters](const EffectToApply& effect) {
        const BoosterEffectData* data = effect.Effect.Get();
        if (data && data->IsForEnemies())
            boosters.emplace_back(data, static_cast<float>(effect.Stacks), EquipType::None);
    });
}

void CombatMasteryModule::OnEquipmentChanged() {
    const auto current = GetCurrentlyEquippedGroups();
    // A copy, because the loop erases from the set it would otherwise be walking.
    const std::vector<std::pair<PartType, std::string>> before(_equippedGroups.begin(),
                                                               _equippedGroups.end());
    // Only differences send events. Changing from groups A and B to B and C withdraws A's buffs,
    // leaves B alone and applies C's; swapping a part for another of the same group sends nothing.
    for (const auto& pair : before) {
        if (std::find(current.begin(), current.end(), pair) != current.end()) continue;
        for (const EffectToApply& effect : GetPartMasteryEffects(pair.first, pair.second))
            _removeBoosterEffect.Publish(RemoveBoosterEffectEvent{
                effect.Effect.Get(), static_cast<float>(effect.Stacks), EquipType::None});
        _equippedGroups.erase(pair);
    }
    for (const auto& pair : current) {
        if (_equippedGroups.contains(pair)) continue;
        for (const EffectToApply& effect : GetPartMasteryEffects(pair.first, pair.second))
            _applyBoosterEffect.Publish(ApplyBoosterEffectEvent{
                effect.Effect.Get(), Faction::Player, static_cast<float>(effect.Stacks), EquipType::None});
        _equippedGroups.insert(pair);
    }
}

bool CombatMasteryModule::ShowMigrationWindow(PartTier tier,
                                              std::optional<CombatMasteryStartBoostData>& data) {
    // Cleared first, so a false answer never leaves an earlier boost in the caller's hands. When a
    // boost is found the flag stays set, and this method only reports it without granting
    // anything.
    data.reset();
    if (!State().ShowMigrationWindow) return false;
    const CombatMasteryStartBoostData* boost = _config.StartBoostFor(tier);
    if (!boost) {
        // Nothing to grant: the window is not due any more.
        State().ShowMigrationWindow = false;
        return false;
    }
    data = *boost;
    return true;
}

// Joins one name_count item per equipped group with commas, the count being the buffs chosen.
// Groups "Blade_Group" with two choices and "Seat_Group" with none would give "Blade_2,Seat_0".
std::pair<std::string, std::string> CombatMasteryModule::GetAnalyticsMasteryString() const {
    std::string value;
    for (const auto& [type, groupId] : _equippedGroups) {
        std::string name = groupId;
        // Removes every occurrence of the marker; 6 is its length, so the two have to change
        // together.
        for (std::size_t at = name.find("_Group"); at != std::string::npos; at = name.find("_Group"))
            name.erase(at, 6);
        std::int32_t chosen = 0;
        if (const MasteryPartProgress* progress = FindProgress(groupId)) {
            for (const MasteryPartProgressStep& step : progress->Steps)
                chosen += step.Selection != MasteryPartBuffSelection::NotSelected ? 1 : 0;
        }
        if (!value.empty()) value += ",";
        value += name + "_" + std::to_string(chosen);
    }
    return {"combat_mastery_feature", value};
}

// Clears only the seen marks of the buff steps and the shop offers; levels, experience and choices
// are kept.
void CombatMasteryModule::Reset() {
    ClearPartsPoiChecked();
    State().ShopOfferSeen.clear();
}

void CombatMasteryModule::ClearPartsPoiChecked() {
    for (auto& [groupId, progress] : State().PartProgress) {
        for (MasteryPartProgressStep& step : progress.Steps) step.PoiChecked = false;
    }
}

}  // namespace game
