#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/EnumNames.h"

namespace game {

// The anchors of a chair: the anchor of a slot is the player's descendant named exactly like the value.
enum class ChairSlot : std::int32_t {
    TopRail = 0,
    TopRailRight = 1,
    TopRailLeft = 2,
    RightArm = 3,
    LeftArm = 4,
    BaseTop = 5,
    BaseMiddle = 6,
    BaseBottom = 7,
    BaseLowerBottom = 8,
    GadgetTop = 9,
    GadgetLeft = 10,
    GadgetRight = 11,
    GadgetBack = 12,
    DudeHead = 13,
    DudeHand = 14,
    GadgetLevitate_L = 15,
    GadgetLevitate_R = 16,
};
ENGINE_ENUM_NAMES(ChairSlot, TopRail, TopRailRight, TopRailLeft, RightArm, LeftArm, BaseTop, BaseMiddle,
                  BaseBottom, BaseLowerBottom, GadgetTop, GadgetLeft, GadgetRight, GadgetBack, DudeHead,
                  DudeHand, GadgetLevitate_L, GadgetLevitate_R)

// A part that is worn on chair slots, listed in preference order.
class IWearablePart {
public:
    virtual ~IWearablePart() = default;
    virtual const std::vector<ChairSlot>& ChairSlots() const = 0;
};

}  // namespace game
