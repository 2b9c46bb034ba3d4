#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

// One buyable variant of a pass (a week, for good): its price, its buy button, its first-purchase
// bonus and what it shows before and after its first purchase.
class PassView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PassView";

    std::vector<engine::Ref<engine::SceneObject>> _hideAfterFirstPurchase;
    std::vector<engine::Ref<engine::SceneObject>> _showAfterFirstPurchase;
    std::vector<engine::Ref<engine::Text>> _price;
    engine::Ref<engine::Button> _bonusButton;
    // The first-purchase reward: icon and count.
    engine::Ref<engine::Image> _bonusIcon;
    engine::Ref<engine::Text> _bonusCount;

    // true: the variant was bought before.
    void ChangeVisualBasedOnFirstPurchase(bool boughtBefore);
    void SetBonusInfo(const std::vector<ResourceRewardData>& rewards, std::string_view price);
    void ButtonVisible(bool visible);
    void ButtonActive(bool active);
    bool IsButtonVisible() const;

    template <class V>
    void Visit(V& v) {
        v("_hideAfterFirstPurchase", _hideAfterFirstPurchase);
        v("_showAfterFirstPurchase", _showAfterFirstPurchase);
        v("_price", _price);
        v("_bonusButton", _bonusButton);
        v("_bonusIcon", _bonusIcon);
        v("_bonusCount", _bonusCount);
    }
};

}  // namespace game
