#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Meta/BattlePass/UI/BattlePassRewardElement.h"

namespace game {

// One line's reward on a pass level row: the element that suits the reward's kind, its state (locked,
// ready to take, taken), and a tap forwarded to the row. A cell set up again for another reward keeps
// only the new tap action.
class BattlePassRewardCell : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BattlePassRewardCell";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _fade;
    engine::Ref<BattlePassRewardElement> _resourceReward;
    engine::Ref<BattlePassRewardElement> _partReward;
    engine::Ref<BattlePassRewardElement> _superBoxReward;
    engine::Ref<BattlePassRewardElement> _megaBoxReward;
    engine::Ref<BattlePassRewardElement> _infoReward;
    engine::Ref<BattlePassRewardElement> _cosmeticsReward;

    // Throws NotImplementedException for a common chest, which no pass may offer.
    virtual void Setup(const RewardWrapper& reward, bool isLevelUnlocked, bool isBattlePassPurchased,
                       bool isClaimed, std::function<void()> onClaim);
    void ShowInfo();

    BattlePassRewardElement* ActiveElement() const { return _activeElement.Get(); }
    const RewardWrapper& Reward() const { return _rewardWrapper; }
    RewardContentsType RewardType() const { return _rewardWrapper.Type; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_fade", _fade);
        v("_resourceReward", _resourceReward);
        v("_partReward", _partReward);
        v("_superBoxReward", _superBoxReward);
        v("_megaBoxReward", _megaBoxReward);
        v("_infoReward", _infoReward);
        v("_cosmeticsReward", _cosmeticsReward);
    }

private:
    const engine::Ref<BattlePassRewardElement>& Choose(const RewardWrapper& reward) const;

    RewardWrapper _rewardWrapper;
    engine::Ref<BattlePassRewardElement> _activeElement;
};

}  // namespace game
