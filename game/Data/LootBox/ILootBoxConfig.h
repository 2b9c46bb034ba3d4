#pragma once

#include <cstdint>
#include <string>

namespace game {

class GameResourceBase;

// A loot box: what one pull costs and the name that keys its saved state. Every chest names one for its
// contents. The multiple pull and the fixed first pulls come with the leveled boxes.
class ILootBoxConfig {
public:
    virtual ~ILootBoxConfig() = default;
    // What one pull is paid in; null for a box without a price.
    virtual const GameResourceBase* PullResource() const = 0;
    // The price of one pull; 0 or less makes the pull free.
    virtual std::int32_t PullCost() const = 0;
    virtual const std::string& Name() const = 0;
};

}  // namespace game
