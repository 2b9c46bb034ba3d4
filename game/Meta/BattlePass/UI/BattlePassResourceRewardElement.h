#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/BattlePass/UI/BattlePassRewardElement.h"

namespace game {

// A reward drawn as its icon and its count: a resource's or a chest's icon, a part's tier icon, a
// cosmetic's resource icon. A count of one is not written.
class BattlePassResourceRewardElement : public BattlePassRewardElement {
public:
    static constexpr std::string_view TypeName = "BattlePassResourceRewardElement";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;

    void Setup(const RewardWrapper& reward, bool isLevelUnlocked, bool isBattlePassPurchased,
               bool isClaimed) override;

    template <class V>
    void Visit(V& v) {
        BattlePassRewardElement::Visit(v);
        v("_icon", _icon);
        v("_count", _count);
    }
};

}  // namespace game
