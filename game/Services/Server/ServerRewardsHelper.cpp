/*
 * Each reward item is looked up by id and sorted by what its definition turns out to be: a plain
 * resource becomes an entry at once, while a parts group is built into a part, wrapped as an
 * unstackable item and set to its level. An item that cannot be converted is skipped without
 * stopping the rest, so the result may be shorter than the input.
 */
#include "game/Services/Server/ServerRewardsHelper.h"

#include <memory>
#include <string>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Mail/MailResourceParams.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Utils/JsonUtils.h"

namespace game {

std::vector<ResourceData> ServerRewardsHelper::ConvertRewards(
    const std::optional<std::vector<ItemData>>& items) {
    if (!items) return {};
    // Two lists keep the order: items resource A, group B, resource C come out as B, A, C.
    std::vector<ResourceData> result;
    std::vector<ResourceData> plain;
    plain.reserve(items->size());
    for (const ItemData& item : *items) {
        const std::string id = item.id.value_or("");
        IDefinitionById* definition = nullptr;
        if (!_definitionsProvider.TryGet(id, definition)) {
            engine::Log::Error(id + " can not be found by IDefinitionById!");
            continue;
        }
        if (auto* resource = dynamic_cast<GameResourceBase*>(definition)) {
            // Single parts and weapons come as groups; scaled amounts are the server's own business.
            if (dynamic_cast<PartDataConfig*>(resource) || dynamic_cast<WeaponDataConfig*>(resource) ||
                dynamic_cast<ScaledGameResource*>(resource))
                continue;
            plain.emplace_back(resource, item.count);
            continue;
        }
        auto* group = dynamic_cast<PartTiersGroup*>(definition);
        if (!group) continue;
        MailResourceParams params;
        const bool hasParams =
            item.grade && !item.grade->empty() && JsonUtils::TrySerializeFromJson(*item.grade, params);
        // Written over even after a failed parse, so half-read values cannot leak into the part.
        // Such a part is made as Tier1 and Common and skips the level step below.
        if (!hasParams) params = MailResourceParams{PartTier::Tier1, RarityType::Common, 1, 0};
        std::shared_ptr<IInventoryData> part = _partsModule.ToUnStackableInventoryData(
            *group, params.Tier, params.Stars, params.Rarity, {}, false);
        if (!part) {
            // The catalog logged the group, tier and stars it has no preset of.
            engine::Log::Error("The server's part " + id + " made no part; it is not granted");
            continue;
        }
        auto wrapped = std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), part);
        PartDataConfig* partDefinition = nullptr;
        if (!_definitionsProvider.TryGet(part->DefId(), partDefinition)) continue;
        // The grade counts levels from 1 and SetLevel is given one less: Level 5 passes 4, Level 1
        // passes 0. A Level below 1 leaves the part as it was made.
        if (hasParams && params.Level >= 1) _upgradeModule.SetLevel(*part, params.Level - 1);
        result.emplace_back(partDefinition, item.count, false, std::move(wrapped));
    }
    result.insert(result.end(), plain.begin(), plain.end());
    return result;
}

}  // namespace game
