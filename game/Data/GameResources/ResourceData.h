#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

// One amount of a resource or one owned item: the currency of every price, reward, balance and
// resource cell. A value; the definition and the item are shared, not owned.
struct ResourceData {
    const GameResourceBase* resource = nullptr;
    // 1 for a unique item.
    std::int64_t count = 0;
    // The new-item badge (a unique item still unseen).
    bool isNew = false;
    // The owned copy, for a unique item.
    std::shared_ptr<UnStackableGameResourceItem> inventoryData;
    bool equipped = false;
    // The count is scaled already: adding it must not scale it again.
    bool isScaled = false;
    // Shown instead of the definition's icon (a pet skin's, a cosmetic's).
    engine::SpritePtr iconOverride;
    // An item id inside the definition (a pet skin id, a cosmetic id).
    std::optional<std::string> Id;

    ResourceData() = default;
    ResourceData(const GameResourceBase* res, std::int64_t amount, bool newItem = false,
                 std::shared_ptr<UnStackableGameResourceItem> item = nullptr, bool isEquipped = false,
                 bool scaled = false, engine::SpritePtr icon = nullptr,
                 std::optional<std::string> id = std::nullopt)
        : resource(res),
          count(amount),
          isNew(newItem),
          inventoryData(std::move(item)),
          equipped(isEquipped),
          isScaled(scaled),
          iconOverride(std::move(icon)),
          Id(std::move(id)) {}
};

class ResourceDataExtensions {
public:
    // One entry per definition id, in the order of each id's first occurrence: a later entry adds its
    // count to the kept one when that has no item (the sum keeps the kept entry's resource and scaled
    // flag, with no badge, item, icon or id), and replaces it otherwise.
    static std::vector<ResourceData> ToStackedList(const std::vector<ResourceData>& list);
};

}  // namespace game
