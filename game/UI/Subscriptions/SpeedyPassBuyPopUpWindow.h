#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Subscriptions/BuySubscriptionPopUpData.h"
#include "game/UI/Subscriptions/SpeedyPassSubscriptionView.h"

namespace game {

// The speedy pass buy pop-up the subscriptions open: the pass's variants and daily rewards; it closes
// after a purchase. A flow may await its closing.
class SpeedyPassBuyPopUpWindow : public SpeedyPassSubscriptionView,
                                 public IUiWindow<SpeedyPassBuyPopUpWindow, BuySubscriptionPopUpData>,
                                 public IAwaitableWindow {
public:
    static constexpr std::string_view TypeName = "SpeedyPassBuyPopUpWindow";

    std::vector<engine::Ref<engine::Button>> _closeButtons;

    SpeedyPassBuyPopUpWindow() {
        _moveTimer = false;
        _moveDailyRewards = false;
    }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(BuySubscriptionPopUpData parameters) override;
    void Start() override;
    void OnEnable() override;
    void Close();

    template <class V>
    void Visit(V& v) {
        SpeedyPassSubscriptionView::Visit(v);
        v("_closeButtons", _closeButtons);
    }

protected:
    // The window's key format takes the line's number.
    std::string GetFormattedKey(int index) const override;
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;

private:
    engine::ReactiveProperty<bool> _isShown{true};
};

}  // namespace game
