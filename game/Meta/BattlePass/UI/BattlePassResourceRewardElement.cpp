/*
 * Draws a reward as a sprite and a count, after the base element has set its badge, lock and
 * shade. A part's sprite is looked up through its tier group, while other types use the icon of
 * the linked resource.
 */
#include "game/Meta/BattlePass/UI/BattlePassResourceRewardElement.h"

#include <string>

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

namespace {

// The icon of a part reward: its tier's part where the group links it.
engine::SpritePtr PartIcon(const RewardWrapper& reward) {
    // A missing part or group ends the lookup with null, as does a group with no linked part of
    // the reward's tier.
    const PartTiersGroup* group = reward.Part ? reward.Part->PartGroup.TryGet() : nullptr;
    if (!group) return nullptr;
    for (const PartTierResource& tier : group->Tiers())
        if (tier.Tier == reward.Part->Tier && tier.Part) return tier.Part->Icon();
    return nullptr;
}

}  // namespace

void BattlePassResourceRewardElement::Setup(const RewardWrapper& reward, bool isLevelUnlocked,
                                            bool isBattlePassPurchased, bool isClaimed) {
    BattlePassRewardElement::Setup(reward, isLevelUnlocked, isBattlePassPurchased, isClaimed);
    if (engine::Image* icon = _icon.Get()) {
        engine::SpritePtr sprite;
        if (reward.Type == RewardContentsType::Part) {
            sprite = PartIcon(reward);
            // The lookup gave null, so the assignment below is skipped and this named sprite
            // stays.
            if (!sprite) icon->SetSprite("Tab_Inventory");
        } else if (const GameResourceBase* resource = reward.Resource.TryGet()) {
            sprite = resource->Icon();
        }
        if (sprite) icon->SetSprite(sprite);
    }
    // A count of 5 is written as "5"; 1 or less clears the text, so a reused element does not keep
    // an old number.
    if (engine::Text* count = _count.Get())
        count->SetText(reward.Count > 1 ? std::to_string(reward.Count) : std::string());
}

}  // namespace game
