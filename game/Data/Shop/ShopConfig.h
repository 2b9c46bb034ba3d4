/*
 * Keeps two ordered lists of references to definitions, not the definitions themselves, and hands
 * both to a visitor under fixed keys.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/LootBox/LeveledLootBoxConfig.h"
#include "game/Data/Shop/FreeShopData.h"

namespace game {

// The shop's free gifts and loot boxes.
class ShopConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Shop.ShopConfig";

    std::vector<DefinitionRef<FreeShopData>> Gifts;
    std::vector<DefinitionRef<LeveledLootBoxConfig>> Gachas;

    template <class V>
    void Visit(V& v) {
        // The key is a separate string, so renaming the member leaves the name the visitor
        // receives unchanged.
        v("Gifts", Gifts);
        v("Gachas", Gachas);
    }
};

}  // namespace game
