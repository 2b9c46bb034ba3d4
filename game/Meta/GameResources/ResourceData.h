#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/GameResources/UnStackableGameResourceItem.h"

namespace game {

// An amount of a resource or one owned unique item, as rewards, prices and resource cells carry it.
// The definition belongs to the definitions, which outlive every ResourceData.
struct ResourceData {
    ResourceData() = default;
    ResourceData(const GameResourceBase* resourceDefinition, std::int64_t amount, bool newItem = false,
                 std::optional<UnStackableGameResourceItem> item = std::nullopt, bool isEquipped = false,
                 bool alreadyScaled = false, engine::SpritePtr icon = nullptr, std::string itemId = {})
        : resource(resourceDefinition),
          count(amount),
          isNew(newItem),
          inventoryData(std::move(item)),
          equipped(isEquipped),
          isScaled(alreadyScaled),
          iconOverride(std::move(icon)),
          Id(std::move(itemId)) {}

    const GameResourceBase* resource = nullptr;
    std::int64_t count = 0;
    bool isNew = false;
    std::optional<UnStackableGameResourceItem> inventoryData;
    bool equipped = false;
    // `count` has already been scaled.
    bool isScaled = false;
    engine::SpritePtr iconOverride;
    // An item id inside the definition (a pet skin's, a cosmetic's).
    std::string Id;
};

}  // namespace game
