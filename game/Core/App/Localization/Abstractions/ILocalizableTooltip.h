#pragma once

#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"

namespace game {

// An item whose tooltip has a description of its own.
class ILocalizableTooltip : public ILocalizableItem {
public:
    // The localisation key of the tooltip's text.
    virtual std::string TooltipTextDesc() const = 0;
};

}  // namespace game
