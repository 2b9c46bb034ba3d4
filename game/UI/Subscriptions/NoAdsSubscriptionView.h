#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"
#include "game/UI/Subscriptions/SubscriptionView.h"

namespace game {

class TimedRealPurchasesModule;

// The no-ads subscription, sold as the current step of its timed offer chain: the step's discount, old
// price, countdown and instant reward while it is not owned; its button buys, or claims once a
// permanent one is owned. When the step runs out the next one takes over in place.
class NoAdsSubscriptionView : public SubscriptionView {
public:
    static constexpr std::string_view TypeName = "NoAdsSubscriptionView";

    engine::Ref<engine::Text> _instantRewardCount;
    engine::Ref<engine::Image> _instantRewardIcon;
    engine::Ref<engine::SceneObject> _instantReward;
    DefinitionRef<TimedRealShopData> realShopData;
    engine::Ref<engine::SceneObject> _discountContainer;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::Text> _discountText;
    engine::Ref<engine::Text> _timerText;

    void Inject(TimedRealPurchasesModule* timedRealPurchases = nullptr) {
        _timedRealPurchasesModule = timedRealPurchases;
    }
    void InjectFrom(engine::Container& resolver) override;

    void Start() override;
    void Setup(const ByRealShopData& shopData) override;
    void Refresh() override;
    bool IsBought() const override;
    void OnButtonClick() override;
    // Throws ArgumentException "Invalid Shop Data: {0}" when the chain gives no no-ads product.
    void SetupDiscountData();
    // The pre-discount price of the current product in its currency.
    std::string OldPrice() const;

    template <class V>
    void Visit(V& v) {
        SubscriptionView::Visit(v);
        v("_instantRewardCount", _instantRewardCount);
        v("_instantRewardIcon", _instantRewardIcon);
        v("_instantReward", _instantReward);
        v("realShopData", realShopData);
        v("_discountContainer", _discountContainer);
        v("_oldPrice", _oldPrice);
        v("_discountText", _discountText);
        v("_timerText", _timerText);
    }

protected:
    void UpdateInstantReward();
    void UpdateDiscountVisuals();
    void WriteTimer(engine::TimeSpan left);

    TimedRealPurchasesModule* _timedRealPurchasesModule = nullptr;
    bool _showTimer = false;
    std::int32_t _timeLeftInSeconds = 0;
    const TimedShopDataState* _timedData = nullptr;
    engine::DateTime _startTime;
};

}  // namespace game
