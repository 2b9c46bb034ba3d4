/*
 * Turns the tiers of a part group into part definitions, loading by id through the resource
 * provider where no link exists.
 */
#include "game/Data/Idle/Parts/PartTiersGroup.h"

#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"

namespace game {

const PartDataConfig* PartTierResource::GetPart(IResourceProvider& resourceProvider) const {
    // A linked part wins without a load; with neither link nor id the result is null.
    if (Part || PartId.empty()) return Part;
    const AssetHandle asset = resourceProvider.LoadAsset(PartId, nullptr);
    return dynamic_cast<const PartDataConfig*>(asset.Definition());
}

std::vector<std::string> PartTiersGroup::TierPartIds() const {
    std::vector<std::string> ids;
    for (const PartTierResource& tier : Tiers()) ids.push_back(tier.PartId);
    return ids;
}

std::vector<std::shared_ptr<const IDefinitionById>> PartTiersGroup::InObjects(
    IResourceProvider& resources) const {
    std::vector<std::shared_ptr<const IDefinitionById>> parts;
    for (const std::string& id : TierPartIds()) {
        // Tiers without an id or a loadable definition leave no gap, so ids "a", "", "b" put b at
        // index 1.
        if (id.empty()) continue;
        if (auto part = resources.LoadAsset(id, nullptr).As<const IDefinitionById>()) parts.push_back(part);
    }
    return parts;
}

}  // namespace game
