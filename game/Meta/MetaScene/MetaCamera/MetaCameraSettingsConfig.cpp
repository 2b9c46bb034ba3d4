/*
 * Finds a chair's framing in two steps, first the group that lists the part id, then that group's
 * entry for the part's tier, and picks one of the entry's two framings by view. LinkReferences
 * ties the entries to their group definitions and belongs before the lookups, which pass over an
 * entry whose group is null.
 */
#include "game/Meta/MetaScene/MetaCamera/MetaCameraSettingsConfig.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"

namespace game {

namespace {

// A group matches when one of its tiers carries the part id; the tier itself is left to the
// caller. The result points into `settings`, so it holds only while that vector is unchanged.
const BodyPartTierCameraSettings* FindGroup(const std::vector<BodyPartTierCameraSettings>& settings,
                                            const std::string& defId) {
    for (const BodyPartTierCameraSettings& entry : settings) {
        const BodyPartTiersGroup* group = entry.Group.Get();
        if (!group) continue;
        for (const PartTierResource& tier : group->Tiers())
            if (tier.PartId == defId) return &entry;
    }
    return nullptr;
}

}  // namespace

bool MetaCameraSettingsConfig::TryGetCameraViewSettings(const IPartInventoryData& partInventoryData,
                                                        PlayerInventoryView view,
                                                        CameraViewSettings& settings) const {
    const BodyPartTierCameraSettings* group = FindGroup(CameraSettings, partInventoryData.DefId());
    if (!group) {
        engine::Log::Error("No group found for " + partInventoryData.DefId());
        return false;
    }
    // Only the group found above is searched: if it lacks the tier, a later group listing the same
    // part is not tried, and the caller's `settings` stays untouched.
    for (const PartTierCameraSettings& tier : group->PartTierCameraSettings) {
        if (tier.Tier != partInventoryData.Tier()) continue;
        const bool inventory =
            view == PlayerInventoryView::Inventory || view == PlayerInventoryView::CollabMode;
        settings = inventory ? tier.InventoryViewSettings : tier.MainViewSettings;
        return true;
    }
    engine::Log::Error("No settings found for tier " +
                       std::string(engine::EnumName(partInventoryData.Tier())));
    return false;
}

void MetaCameraSettingsConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner = "MetaCameraSettingsConfig";
    for (std::size_t i = 0; i < CameraSettings.size(); ++i) {
        BodyPartTierCameraSettings& entry = CameraSettings[i];
        const std::string field = "CameraSettings[" + std::to_string(i) + "]";
        // Checked before linking so that the error names the position, such as
        // CameraSettings[2].Group for the third entry.
        if (!entry.Group.IsSet())
            throw engine::InvalidOperationException(owner + ": the field " + field + ".Group names no group");
        entry.Group.Link(definitions, owner, field + ".Group");
        // With no tier entries, each lookup that lands on this group would fail, so the config is
        // rejected here.
        if (entry.PartTierCameraSettings.empty())
            throw engine::InvalidOperationException(owner + ": the field " + field +
                                                    ".PartTierCameraSettings holds no tier for the group " +
                                                    entry.Group.Id());
    }
}

}  // namespace game
