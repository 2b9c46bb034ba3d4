#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/LootBox/FixedPartDrop.h"
#include "game/Data/LootBox/ILootBoxConfig.h"
#include "game/Data/LootBox/ResourceDrop.h"

namespace game {

// A loot box of fixed contents: each resource drop rolled on its own, and definite parts.
class FixedLootBoxConfig final : public DataAssetById, public ILootBoxConfig {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.FixedLootBoxConfig";

    DefinitionRef<GameResourceBase> _pullResource;
    std::int32_t _pullCost = 0;
    std::vector<ResourceDrop> ResourceDrops;
    std::vector<FixedPartDrop> Parts;

    const GameResourceBase* PullResource() const override { return _pullResource.Get(); }
    std::int32_t PullCost() const override { return _pullCost; }
    // The asset's name.
    const std::string& Name() const override { return Id(); }

    template <class V>
    void Visit(V& v) {
        v("PullResource", _pullResource);
        v("PullCost", _pullCost);
        v("ResourceDrops", ResourceDrops);
        v("Parts", Parts);
    }
};

}  // namespace game
