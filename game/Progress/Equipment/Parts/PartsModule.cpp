/*
 * Builds new part records from a group's presets and rarity pools, and fills saved records again
 * from the current configuration. Both paths end in GetRarity, which picks one pool entry for each
 * step and reports the ids chosen, so that the record can hold them. A saved part enters through
 * RestoreLoadedPart, which first proves that every lookup will succeed and only then loads stats
 * and rarity. The lookups go from part id to group, and from there to preset, tier entry and
 * experience row. The generator, the cached table and the given warnings are shared by all calls.
 */
#include "game/Progress/Equipment/Parts/PartsModule.h"

#include <random>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Parts/GamepadPartTiersGroup.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/LootBox/FixedPartDrop.h"

namespace game {
namespace {

// The order matters: GetRarity passes the effects to RarityData by position, so index 0 must be
// Uncommon and index 4 Ultimate.
constexpr RarityType CatalogSteps[] = {RarityType::Uncommon, RarityType::Rare, RarityType::Epic,
                                       RarityType::Legendary, RarityType::Ultimate};

// The result points into the pool entry and owns nothing; a step without an entry gives null.
const RarityData::EffectList* EffectsOf(const RarityPoolEntry* entry) {
    return entry ? &entry->Effects : nullptr;
}

}  // namespace

PartsModule::PartsModule(IDefinitionsProvider* definitions, IResourceProvider* resources, ITimeProvider* time)
    : _definitions(definitions), _resources(resources), _time(time), _random(std::random_device{}()) {}

std::shared_ptr<PartInventoryData> PartsModule::GetPartInventoryData(const PartTiersGroup& group,
                                                                     PartTier tier, std::int32_t stars,
                                                                     RarityType rarity,
                                                                     const RarityIds* rarityIds,
                                                                     bool isBonusReward) {
    // A group may hold several presets for the same tier and stars; all of them are gathered so
    // that one can be drawn.
    std::vector<const PartCharacteristics*> presets;
    for (const std::shared_ptr<PartCharacteristics>& preset : group.Characteristics()) {
        if (preset && preset->Tier == tier && preset->Stars == stars) presets.push_back(preset.get());
    }
    const PartTierResource* tierResource = TierOf(group, tier);
    // Three sources are tried in order: the part linked in the tier entry, the resource provider,
    // then the definitions by id. The first that gives a part wins, and a missing provider just
    // skips its step.
    const PartDataConfig* config = nullptr;
    if (tierResource) {
        config = tierResource->Part;
        if (!config && _resources) config = tierResource->GetPart(*_resources);
        if (!config && _definitions) {
            PartDataConfig* found = nullptr;
            if (_definitions->TryGet(tierResource->PartId, found)) config = found;
        }
    }
    // A combination that does not exist gives null and a log line, not an exception, so callers
    // must check the result. Past this point tierResource is not null either, because config can
    // only come from it.
    if (presets.empty() || !config) {
        engine::Log::Info("No parts with specified parameters group: " + group.name() +
                          ", tier: " + engine::EnumToString(tier) + ", stars: " + std::to_string(stars));
        return nullptr;
    }
    // The draw is over matching presets with equal chances. With three of them the index is 0, 1
    // or 2; the empty case has already returned, so the bound is at least 1.
    const PartCharacteristics& preset =
        *presets[static_cast<std::size_t>(_random.Next(static_cast<std::int32_t>(presets.size())))];
    IPartInventoryData::StatMap stats;
    for (const PartStat& stat : preset.Stats) {
        // A parameter twice in a preset is refused when the configuration is checked at start.
        stats.emplace(stat.Parameter, stat.ValueAt(0));
    }
    // Stands in for a null id map, and then every step is drawn. It is static so that the
    // reference can be passed on without building a map at each call.
    static const RarityIds none;
    RarityIds ids;
    const RarityData effects = GetRarity(rarityIds ? *rarityIds : none, tierResource->Rarity, ids);
    const engine::DateTime received = _time ? _time->GetTime() : engine::DateTime();
    std::shared_ptr<PartInventoryData> part;
    // The group's type decides the class of the record, while the type stored in it comes from the
    // part's own definition. Body parts need their own class; the arguments are the same in both
    // branches.
    if (group.GetPartType() == PartType::Body) {
        part = std::make_shared<BodyPartInventoryData>(
            config->Id(), config->GetPartType(), preset.Tier, preset.Stars, preset.PresetName, rarity,
            std::move(ids), received, 0, std::move(stats), effects);
    } else {
        part = std::make_shared<PartInventoryData>(config->Id(), config->GetPartType(), preset.Tier,
                                                   preset.Stars, preset.PresetName, rarity, std::move(ids),
                                                   received, 0, std::move(stats), effects);
    }
    part->SetBonusFlag(isBonusReward);
    return part;
}

std::shared_ptr<IInventoryData> PartsModule::ToUnStackableInventoryData(const PartTiersGroup& group,
                                                                        PartTier tier, std::int32_t stars,
                                                                        RarityType rarity,
                                                                        RarityIds rarityIds, bool isBonus) {
    // The map is passed by address and read during the call only, so the by-value parameter lives
    // long enough.
    return GetPartInventoryData(group, tier, stars, rarity, &rarityIds, isBonus);
}

std::shared_ptr<IInventoryData> PartsModule::ToUnStackableInventoryData(const FixedPartDrop& drop) {
    return ToUnStackableInventoryData(*drop.PartGroup, drop.Tier, drop.Stars, drop.Rarity,
                                      drop.GetRarityIds(), false);
}

const PartTierResource* PartsModule::GetPartTierResource(const std::vector<PartTierResource>& tiers,
                                                         PartTier tier) {
    for (const PartTierResource& entry : tiers) {
        if (entry.Tier == tier) return &entry;
    }
    return nullptr;
}

const RarityPoolEntry* PartsModule::GetRarityEntity(const RarityIds& rarityData, const RarityPool& settings,
                                                    RarityType rarityType) const {
    // An empty saved id counts as no id. An id that the pool lacks also falls through to the draw,
    // so a renamed entry gives the part another effect instead of none.
    if (const auto id = rarityData.find(rarityType); id != rarityData.end() && !id->second.empty()) {
        if (const RarityPoolEntry* entry = settings.Find(rarityType, id->second)) return entry;
    }
    return settings.GetRandomRarityEffect(rarityType, _random);
}

RarityData PartsModule::GetRarity(const RarityIds& rarityData, const RarityPool& settings,
                                  RarityIds& ids) const {
    // Cleared first so that the output holds only this call's choices. A step without an entry
    // gets no key at all, which lets callers compare the map with the saved one.
    ids.clear();
    const RarityPoolEntry* entries[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
        // A step found by its id takes no draw, so how far the generator moves depends on how many
        // ids are already known.
        entries[i] = GetRarityEntity(rarityData, settings, CatalogSteps[i]);
        if (entries[i]) ids[CatalogSteps[i]] = entries[i]->Id;
    }
    return RarityData(EffectsOf(entries[0]), EffectsOf(entries[1]), EffectsOf(entries[2]),
                      EffectsOf(entries[3]), EffectsOf(entries[4]));
}

std::vector<const PartTiersGroup*> PartsModule::FilterAvailableParts(
    const std::vector<const PartTiersGroup*>& groups, PartType type, PartTier tier, std::int32_t stars) {
    std::vector<const PartTiersGroup*> available;
    for (const PartTiersGroup* group : groups) {
        if (!group || group->GetPartType() != type) continue;
        for (const std::shared_ptr<PartCharacteristics>& preset : group->Characteristics()) {
            if (preset && preset->Tier == tier && preset->Stars == stars) {
                available.push_back(group);
                // One matching preset is enough; stopping here keeps a group with several of them
                // from being listed twice.
                break;
            }
        }
    }
    return available;
}

const PartTiersGroup& PartsModule::GetPartGroup(std::string_view partId) {
    if (_definitions) {
        const ExtraDataMap* extra = nullptr;
        // An id without extra data is an ordinary case here, so the exception is turned into null
        // and the search through the tiers takes over.
        try {
            extra = &_definitions->GetExtraData(partId);
        } catch (const engine::KeyNotFoundException&) {
            extra = nullptr;
        }
        if (extra) {
            if (const auto found = extra->find(std::string_view("PartTiersGroup")); found != extra->end()) {
                PartTiersGroup* group = nullptr;
                // A link to a group that is not defined does not end the lookup; it goes on with
                // the scan below.
                if (_definitions->TryGet(found->second, group)) return *group;
            }
        }
        for (const PartTiersGroup* group : _definitions->GetAllOf<PartTiersGroup>()) {
            for (const PartTierResource& entry : group->Tiers()) {
                if (entry.PartId == partId) return *group;
            }
        }
    }
    throw engine::KeyNotFoundException("No part group lists the part " + std::string(partId));
}

// The same lookup for callers that treat a part outside any group as normal: the exception becomes
// null.
const PartTiersGroup* PartsModule::GetPartGroup(const PartDataConfig& definition) {
    try {
        return &GetPartGroup(definition.Id());
    } catch (const engine::KeyNotFoundException&) {
        return nullptr;
    }
}

const PartDataConfig& PartsModule::GetPartDataConfig(const PartTiersGroup& group, PartTier tier) {
    if (const PartTierResource* entry = TierOf(group, tier)) {
        // A linked part wins over the definition of the same id. The resource provider is not
        // asked here, unlike when a new part is made.
        if (entry->Part) return *entry->Part;
        PartDataConfig* definition = nullptr;
        if (_definitions && _definitions->TryGet(entry->PartId, definition)) return *definition;
    }
    throw engine::InvalidOperationException("No part definition for " + group.Id() + " at " +
                                            engine::EnumToString(tier));
}

const PartDataConfig& PartsModule::GetPartDataConfig(std::string_view groupId, PartTier tier) {
    if (!_definitions)
        throw engine::InvalidOperationException("No part definitions to find " + std::string(groupId));
    return GetPartDataConfig(_definitions->Get<PartTiersGroup>(groupId), tier);
}

// A preset is matched by name alone, not by tier and stars. A part without a group and a group
// without that name both give null, so callers cannot tell the two apart.
const PartCharacteristics* PartsModule::GetPreset(const IPartInventoryData& part) {
    const PartTiersGroup* group = nullptr;
    try {
        group = &GetPartGroup(part.DefId());
    } catch (const engine::KeyNotFoundException&) {
        return nullptr;
    }
    for (const std::shared_ptr<PartCharacteristics>& preset : group->Characteristics()) {
        if (preset && preset->PresetName == part.Preset()) return preset.get();
    }
    return nullptr;
}

const std::vector<PartStat>* PartsModule::GetCharacteristics(const IPartInventoryData& part) {
    const PartCharacteristics* preset = GetPreset(part);
    return preset ? &preset->Stats : nullptr;
}

const PartExpConfig* PartsModule::FindExpRow(PartType type, PartTier tier, std::int32_t stars) {
    // The pointer is set at the first call that has definitions and is not refreshed later, so it
    // relies on the provider keeping that same vector alive.
    if (!_expTable) {
        if (!_definitions) return nullptr;
        _expTable = &_definitions->GetAllOf<PartExpConfig>();
    }
    for (const PartExpConfig* row : *_expTable) {
        if (row->Matches(type, tier, stars)) return row;
    }
    return nullptr;
}

std::int32_t PartsModule::GetLvlByExp(const IPartInventoryData& part) {
    // A missing row throws here because level 0 would silently give wrong stats; RestoreLoadedPart
    // tests for the row before it gets this far.
    const PartExpConfig* row = FindExpRow(part);
    if (!row) {
        throw engine::InvalidOperationException(
            "No part experience row for " + engine::EnumToString(part.Type()) + " " +
            engine::EnumToString(part.Tier()) + " " + std::to_string(part.Stars()) + " stars (part " +
            part.DefId() + ")");
    }
    return row->LevelOf(part.TotalExp());
}

void PartsModule::LoadStats(IPartInventoryData& part) {
    // Looked up before the level is computed, so a missing preset throws while the part is still
    // unchanged.
    const std::vector<PartStat>* stats = GetCharacteristics(part);
    if (!stats) {
        throw engine::InvalidOperationException("The part " + part.DefId() + " has no preset named \"" +
                                                part.Preset() + "\" in its group");
    }
    part.SetLevelStats(*stats, GetLvlByExp(part));
}

void PartsModule::AddMissingRarity(IPartInventoryData& part) {
    const RarityPool* pool = GetRarityPool(GetPartGroup(part.DefId()).Tiers(), part.Tier());
    if (!pool) throw engine::InvalidOperationException("The part " + part.DefId() + " has no tier entry");
    RarityIds ids;
    // The empty id map makes GetRarity draw each step; ids then receives the picks, which are
    // stored with the effects so that the next load finds them.
    const RarityData data = GetRarity({}, *pool, ids);
    part.SetRarityEffects(data, std::move(ids));
}

void PartsModule::LoadRarityById(IPartInventoryData& part) {
    const RarityPool* pool = GetRarityPool(GetPartGroup(part.DefId()).Tiers(), part.Tier());
    if (!pool) throw engine::InvalidOperationException("The part " + part.DefId() + " has no tier entry");
    RarityIds ids;
    const RarityData data = GetRarity(part.RarityIds(), *pool, ids);
    // Equal maps mean that each saved id was found and nothing was added, so only the effects are
    // set and the stored ids stay as they are.
    if (ids == part.RarityIds()) {
        part.SetRarityEffects(data);
        return;
    }
    // A drawn entry is kept: drawing anew at every load would change the part's effects from start to
    // start.
    for (const auto& [rarity, saved] : part.RarityIds()) {
        const auto drawn = ids.find(rarity);
        // Only a lost id is worth a warning. If Rare was saved as "a" and is now "b", it is
        // logged; a step saved empty, or one with the same id, is passed over. Steps that had no
        // saved id are not visited by this loop, so filling them in is silent.
        if (saved.empty() || (drawn != ids.end() && drawn->second == saved)) continue;
        engine::Log::Warning("The part " + part.DefId() + " saved the " + engine::EnumToString(rarity) +
                             " rarity entry \"" + saved +
                             "\", which its pool no longer has; it now carries \"" +
                             (drawn != ids.end() ? drawn->second : std::string()) + "\"");
    }
    part.SetRarityEffects(data, std::move(ids));
}

void PartsModule::GetNewParts(PartTier previousTier, PartTier nextTier,
                              std::vector<const PartTiersGroup*>& newParts,
                              std::vector<const PartTiersGroup*>& upgradedParts) {
    newParts.clear();
    upgradedParts.clear();
    if (!_definitions) return;
    for (const PartTiersGroup* group : _definitions->GetAllOf<PartTiersGroup>()) {
        const bool hasPrevious = TierOf(*group, previousTier) != nullptr;
        const bool hasNext = TierOf(*group, nextTier) != nullptr;
        // With tiers 1 to 2, a group that has only tier 2 is new and one that has both is
        // upgraded. A group with only tier 1, or neither, goes in no list.
        if (!hasPrevious && hasNext) newParts.push_back(group);
        if (hasPrevious && hasNext && !dynamic_cast<const GamepadPartTiersGroup*>(group))
            upgradedParts.push_back(group);
    }
}

void PartsModule::WarnOnce(const std::string& key, const std::string& message) {
    // The insert tells whether the key is new, so the set both remembers and decides. Keys last as
    // long as the catalog.
    if (_warned.insert(key).second) engine::Log::Warning(message);
}

void PartsModule::RestoreLoadedPart(PartInventoryData& part) {
    // The zero date marks a part without a receipt date; without a clock it is left so. This runs
    // before the checks, so unusable parts get a date too.
    if (part.ReceiptDate() == engine::DateTime() && _time) part.SetReceiptDate(_time->GetTime());
    std::string missing;
    PartDataConfig* definition = nullptr;
    const PartTiersGroup* group = nullptr;
    // The chain stops at the first thing missing, and its order matters: the definition is needed
    // to find the group, and the group is set inside the second condition for the tier test at the
    // end. Together the tests cover what LoadStats and the rarity methods would otherwise throw
    // for.
    if (!_definitions || !_definitions->TryGet(part.DefId(), definition)) {
        missing = "its definition";
    } else if (!(group = GetPartGroup(*definition))) {
        missing = "its part group";
    } else if (!GetPreset(part)) {
        missing = "its preset \"" + part.Preset() + "\"";
    } else if (!FindExpRow(part)) {
        missing = "its experience row";
    } else if (!TierOf(*group, part.Tier())) {
        missing = "its tier entry";
    }
    if (!missing.empty()) {
        part.MarkUnusable();
        // The key joins the part id and the reason, so ten saved copies of one part with the same
        // lost preset give one warning, while another lost preset gives a second.
        WarnOnce(
            part.DefId() + "|" + missing,
            "The saved part " + part.ToString() + " cannot be rebuilt: " + missing +
                " is gone from the configuration; it stays in the save, out of the listings and battles");
        return;
    }
    // The level comes from the saved total experience and the current table, so changed thresholds
    // can move a saved part to another level.
    LoadStats(part);
    if (part.HasRarityIds()) {
        LoadRarityById(part);
    } else {
        AddMissingRarity(part);
    }
}

}  // namespace game
