#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "game/UI/Subscriptions/DailyRewardCollectable.h"
#include "game/Utils/Event.h"

namespace game {

class IdleSubscriptionsModule;
class ILocalizationManager;
class ILocksResolver;
class SubscriptionProductBase;

// One subscription as a real-money shop cell: its title, its daily rewards with their collected marks,
// the unclaimed-days counter and a button that claims a day's rewards; rebuilt whenever the
// subscriptions change. The kinds below add how they are bought.
class SubscriptionView : public ByRealShopElement {
public:
    static constexpr std::string_view TypeName = "SubscriptionView";
    static constexpr std::string_view NotClaimedFormatKey = "NotClaimedCount";
    using ShowInfoPanel = std::function<void(const SubscriptionBase&)>;

    DefinitionRef<SubscriptionBase> _subscription;
    engine::Ref<engine::Text> _title;
    engine::Ref<ButtonWithStates> _button;
    engine::Ref<engine::Button> _infoButton;
    std::vector<engine::Ref<DailyRewardCollectable>> _dailyRewardsInPlace;
    engine::Ref<engine::Text> unclaimedRewardsCountText;
    engine::Ref<engine::SceneObject> _activated;
    engine::Ref<engine::SceneObject> _notActivated;

    void Inject(IdleSubscriptionsModule* module = nullptr, ILocalizationManager* localization = nullptr,
                ILocksResolver* locks = nullptr);
    void InjectFrom(engine::Container& resolver) override;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Setup(const ByRealShopData& shopData) override;
    void Refresh() override;

    virtual bool IsBought() const;
    bool IsPermanent() const;
    bool HasUnclaimedRewards() const;
    bool Collected() const { return IsBought() && !HasUnclaimedRewards(); }
    SubscriptionType Type() const;
    const SubscriptionProductBase* Base() const;

    virtual void SetupDailyRewards();
    virtual void ChangeButtonState();
    virtual void OnButtonClick() { TryClaimRewards(); }
    virtual void OnLanguageChanged();
    // False while a permanent subscription of the type is owned; else starts the purchase of the cell's
    // product without waiting for it.
    bool TryPurchaseSubscription();
    void TryClaimRewards();
    void Subscribe(ShowInfoPanel showInfoPanel) { _showInfoPanel = std::move(showInfoPanel); }

    template <class V>
    void Visit(V& v) {
        ByRealShopElement::Visit(v);
        v("_subscription", _subscription);
        v("_title", _title);
        v("_button", _button);
        v("_infoButton", _infoButton);
        v("_dailyRewardsInPlace", _dailyRewardsInPlace);
        v("unclaimedRewardsCountText", unclaimedRewardsCountText);
        v("_activated", _activated);
        v("_notActivated", _notActivated);
    }

protected:
    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override;
    // The payment is reported with the purchase's own product and source.
    void SendPurchasedEvent() override {}
    void UpdateView();
    void UpdateUnclaimedRewardsCountText();
    bool StoreReady() const;

    IdleSubscriptionsModule* Module = nullptr;
    ILocalizationManager* LocalizationManager = nullptr;
    ILocksResolver* LocksResolver = nullptr;
    const ByRealShopData* _buySubscriptionReference = nullptr;

private:
    ShowInfoPanel _showInfoPanel;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game
