/*
 * Exposes the stored reward settings as interface pointers into `rewards`, so changing that vector
 * can leave an earlier result dangling.
 */
#include "game/Data/Shop/BaseShopData.h"

namespace game {

std::vector<const IRewardSetting*> BaseShopData::MultipleRewards() const {
    std::vector<const IRewardSetting*> settings;
    settings.reserve(rewards.size());
    for (const RewardSetting& setting : rewards) settings.push_back(&setting);
    return settings;
}

}  // namespace game
