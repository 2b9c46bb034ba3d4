#include "game/Progress/Equipment/Parts/PartsModule.h"

namespace game {

const PartTiersGroup* PartsModule::GetPartGroup(const PartDataConfig& definition) {
    if (!_definitions) return nullptr;
    for (const PartTiersGroup* group : _definitions->GetAllOf<PartTiersGroup>()) {
        for (const PartTierResource& tier : group->Tiers()) {
            if (tier.PartId == definition.Id()) return group;
        }
    }
    return nullptr;
}

const PartCharacteristics* PartsModule::FindPreset(const PartTiersGroup& group,
                                                   const IPartInventoryData& part) {
    const auto& presets = group.Characteristics();
    const PartCharacteristics* ofTier = nullptr;
    for (const std::shared_ptr<PartCharacteristics>& preset : presets) {
        if (!preset) continue;
        if (!part.Preset().empty() && preset->PresetName == part.Preset()) return preset.get();
        if (!ofTier && preset->Tier == part.Tier()) ofTier = preset.get();
    }
    if (ofTier || presets.empty()) return ofTier;
    return presets.front().get();
}

void PartsModule::SetLevelStats(PartInventoryData& part, std::int32_t level) {
    PartDataConfig* definition = nullptr;
    if (!_definitions || !_definitions->TryGet(part.DefId(), definition) || !definition) return;
    const PartTiersGroup* group = GetPartGroup(*definition);
    const PartCharacteristics* preset = group ? FindPreset(*group, part) : nullptr;
    if (!preset) return;
    IPartInventoryData::StatMap stats = part.Stats();
    const std::size_t index = level > 0 ? static_cast<std::size_t>(level) : 0;
    for (const PartStat& stat : preset->Stats) stats[stat.Parameter] = stat.ValueAt(index);
    part.SetLevelStats(std::move(stats));
}

}  // namespace game
