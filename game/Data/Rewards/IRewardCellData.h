#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/Grade.h"

namespace game {

class ITooltipDataList;

// What a reward cell shows of a reward.
class IRewardCellData {
public:
    virtual ~IRewardCellData() = default;

    virtual std::string Id() const = 0;
    virtual engine::SpritePtr Icon() const = 0;
    virtual engine::SpritePtr Background() const = 0;
    virtual engine::Color BackgroundColor() const = 0;
    virtual std::int32_t Count() const { return 0; }
    // "x" and the prettified count (no space).
    virtual std::string Text() const;
    virtual game::Grade Grade() const { return game::Grade::Common; }
    virtual bool IsUnstackable() const = 0;
    // Null when there is nothing to show.
    virtual const ITooltipDataList* TooltipDataList() const = 0;
};

}  // namespace game
