#pragma once

#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Subscriptions/BuySubscriptionPopUpData.h"
#include "game/UI/Subscriptions/NoAdsSubscriptionView.h"

namespace game {

// The no-ads buy pop-up the subscriptions open: the current step of the no-ads offer chain with its
// discount and instant reward, and the daily rewards; it closes after a purchase. In a battle the
// rewards the purchase granted are announced to the battle's reward flow.
class NoAdsBuyPopUpWindow : public NoAdsSubscriptionView,
                            public IUiWindow<NoAdsBuyPopUpWindow, BuySubscriptionPopUpData>,
                            public IAwaitableWindow {
public:
    static constexpr std::string_view TypeName = "NoAdsBuyPopUpWindow";

    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Inject(engine::IPublisher<RewardsClaimedEvent>* rewardsPub = nullptr) { _rewardsPub = rewardsPub; }
    void InjectFrom(engine::Container& resolver) override;

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(BuySubscriptionPopUpData parameters) override;
    void Start() override;
    void OnEnable() override;
    void Close();
    // Whether the window lives in a battle scene (set by the scene's pop-ups).
    void SetInBattle(bool inBattle) { _inBattle = inBattle; }

    template <class V>
    void Visit(V& v) {
        NoAdsSubscriptionView::Visit(v);
        v("_closeButtons", _closeButtons);
    }

protected:
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    engine::IPublisher<RewardsClaimedEvent>* _rewardsPub = nullptr;
    engine::ReactiveProperty<bool> _isShown{true};
    bool _inBattle = false;
};

}  // namespace game
