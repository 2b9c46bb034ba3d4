#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/UI/Subscriptions/PassView.h"
#include "game/UI/Subscriptions/SubscriptionView.h"

namespace game {

// A pass sold as a week and for good, each variant with its own buy button and first-purchase bonus;
// while a timed period runs its time left shows, once permanent the activated text does.
class SubscriptionViewWithVariants : public SubscriptionView {
public:
    static constexpr std::string_view TypeName = "SubscriptionViewWithVariants";
    static constexpr std::string_view PlusPrefix = "+";

    engine::Ref<PassView> _oneWeekView;
    engine::Ref<PassView> _foreverView;
    DefinitionRef<SubscriptionProductBase> _oneWeekData;
    DefinitionRef<SubscriptionProductBase> _foreverData;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _activatedSub;
    engine::Ref<engine::Text> _oneMonthLabel;

    void Start() override;
    void Setup(const ByRealShopData& shopData) override;
    void Refresh() override;
    void ChangeButtonState() override;
    // Makes `product` the cell's item and buys it.
    void BuyVariant(const SubscriptionProductBase* product);

    template <class V>
    void Visit(V& v) {
        SubscriptionView::Visit(v);
        v("_oneWeekView", _oneWeekView);
        v("_foreverView", _foreverView);
        v("_oneWeekData", _oneWeekData);
        v("_foreverData", _foreverData);
        v("_timer", _timer);
        v("_activatedSub", _activatedSub);
        v("_oneMonthLabel", _oneMonthLabel);
    }

protected:
    void SetupVariants();
    void UpdateTimerObj();
    void SetupVariant(PassView* view, const SubscriptionProductBase* product);
    // Setup without the timer objects (the pop-ups keep theirs as they are).
    bool _moveTimer = true;
};

}  // namespace game
