/*
 * Defines the content items a tooltip can hold, passed around as a list of shared pointers to the
 * read-only base, so one list can mix texts and images.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

// One content item of a tooltip.
class TooltipData {
public:
    // Being virtual, it makes the base polymorphic, so a reader of the list can tell the kinds
    // apart with dynamic_cast.
    virtual ~TooltipData() = default;
};

// A title with a description.
class TooltipTextData : public TooltipData {
public:
    TooltipTextData() = default;
    // Both strings are taken by value and moved, so a caller passing temporaries pays for no copy.
    TooltipTextData(std::string title, std::string description)
        : tooltipTitle(std::move(title)), tooltipDescription(std::move(description)) {}

    std::string tooltipTitle;
    std::string tooltipDescription;

    const std::string& TooltipTitle() const { return tooltipTitle; }
    const std::string& TooltipDescription() const { return tooltipDescription; }
};

// An icon with a count.
class TooltipImageData : public TooltipData {
public:
    TooltipImageData() = default;
    TooltipImageData(engine::SpritePtr icon, std::int32_t count)
        : tooltipIcon(std::move(icon)), tooltipCount(count) {}

    engine::SpritePtr tooltipIcon;
    // Stays 0 in a default-constructed item.
    std::int32_t tooltipCount = 0;

    const engine::SpritePtr& TooltipIcon() const { return tooltipIcon; }
    std::int32_t TooltipCount() const { return tooltipCount; }
};

using TooltipDataItems = std::vector<std::shared_ptr<const TooltipData>>;

}  // namespace game
