#pragma once

#include <cstdint>

#include "game/Data/GameResources/ResourceData.h"

namespace game {

class ILocalizableItem;
class LoginRewardConfig;

// One day of a calendar as its window shows it.
struct LoginRewardData {
    const ILocalizableItem* LocalizableItem = nullptr;
    const game::LoginRewardConfig* LoginRewardConfig = nullptr;
    bool IsAvailable = false;
    // Unlocked and claimed.
    bool RewardState = false;
    std::int32_t Number = 0;
    game::ResourceData ResourceData;
};

}  // namespace game
