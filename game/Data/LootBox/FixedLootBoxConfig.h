#pragma once

#include <string_view>
#include <vector>

#include "game/Data/LootBox/FixedPartDrop.h"
#include "game/Data/LootBox/LootBoxConfigBase.h"
#include "game/Data/LootBox/ResourceDrop.h"

namespace game {

// A loot box of fixed contents: each resource drop rolled on its own, and definite parts. As the fixed
// first pull of another box, its own price is the price of that pull; its own fixed pulls stay empty.
class FixedLootBoxConfig final : public LootBoxConfigBase {
public:
    static constexpr std::string_view TypeName = "Data.LootBox.FixedLootBoxConfig";

    std::vector<ResourceDrop> ResourceDrops;
    std::vector<FixedPartDrop> Parts;

    template <class V>
    void Visit(V& v) {
        LootBoxConfigBase::Visit(v);
        v("ResourceDrops", ResourceDrops);
        v("Parts", Parts);
    }
};

}  // namespace game
