#pragma once

#include <string>
#include <vector>

#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"

namespace game {

// An inventory item with a per-level description and texts per grade.
class ILocalizableInventoryItem : public ILocalizableItem {
public:
    virtual std::string PerLevelDescLocalizationKey() const = 0;
    // The localisation keys of the item's grades, in grade order.
    virtual std::vector<std::string> GetGradeKeys() const = 0;
};

}  // namespace game
