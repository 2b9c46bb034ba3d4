#pragma once

#include <string>

namespace game {

// What a no-ads or speedy pass buy pop-up is opened with: by the player or by the game, and from where.
struct BuySubscriptionPopUpData {
    bool OpenedByPlayer = false;
    std::string Source;
};

}  // namespace game
