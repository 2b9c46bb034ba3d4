/*
 * Carries the purchase flow shared by the shop cells, as a template over the item's data kind. A
 * press or an outside call enters Purchase, which awaits the virtual TryPurchase, then hands the
 * rewards to OnSuccessfulPurchase and redraws the cell through the pure virtual Setup. Derived
 * cells replace some of those steps and call InjectBase from their own Inject to fill the services
 * used here. The _purchasing flag spans the awaited step, and the data reference is read afresh
 * after it, since the cell can be given another item meanwhile.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/Shop/ShopElementCommon.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

class GameResourcesModule;
class UiWindowsManager;

// A shop cell: one shop item of data kind T, its purchase button, an optional reward-count text and an
// optional badge. A press runs the purchase: the kind's TryPurchase, then on success the payment's
// report and the reward window, and in every case Setup again. A press while an attempt of the cell is
// still awaited (an ad, a confirmation, the store) is refused.
template <class T>
class BaseMetaShopElement : public engine::Component {
public:
    engine::Ref<engine::Button> purchaseBtn;
    DefinitionRef<T> data;
    engine::Ref<engine::Text> rewardCountText;
    // Optional pattern around the reward count: with "x{0}" a count of "50" is shown as "x50", and
    // without a pattern the bare count is shown.
    std::optional<std::string> _rewardCountFormat;
    engine::Ref<engine::SceneObject> poi;
    bool _showRewardWindow = true;

    const T* Data() const { return data.Get(); }

    void OnEnable() override {
        // A cell enabled before injection leaves the text to Start, which fills it without this
        // test.
        if (IsInjected()) SetupRewardCountText();
    }
    void Start() override {
        if (engine::Button* button = purchaseBtn.Get())
            button->OnClick().AddListener([this] { StartPurchase(); }).AddTo(DestroyCancellationToken());
        SetupRewardCountText();
        if (const T* current = Data()) Setup(*current);
    }

    // Starts the purchase without waiting for it, as a press does.
    void PurchaseExternally() { StartPurchase(); }
    engine::Task<void> Purchase() {
        if (_purchasing || !Data()) co_return;
        // Set before the first suspension, so a second press arriving during the wait returns at
        // the test above instead of starting another purchase.
        _purchasing = true;
        ShopPurchaseResult result;
        try {
            result = co_await TryPurchase();
        } catch (...) {
            // Without this reset a failed attempt would leave the cell refusing presses for good;
            // the exception then goes on to the awaiting caller, and neither rewards nor Setup
            // follow.
            _purchasing = false;
            throw;
        }
        // Cleared before the steps below, so a Setup that asks IsPurchasing already sees the
        // attempt as over.
        _purchasing = false;
        if (result.Success) OnSuccessfulPurchase(std::move(result.Rewards));
        if (const T* current = Data()) Setup(*current);
    }
    bool IsPurchasing() const { return _purchasing; }

    // Equal data changes nothing; other data is kept and shown.
    void SetDataExternally(const T* newData) {
        // Compares addresses, not contents. A null argument passes this test and empties the cell,
        // after which Purchase returns at once; Setup is not called for it.
        if (newData && data.Get() == newData) return;
        data = DefinitionRef<T>(newData);
        if (newData) Setup(*newData);
    }
    void UpdatePOI(bool show) {
        if (engine::SceneObject* badge = poi.Get()) badge->SetActive(show);
    }
    void SetupRewardCountText() {
        if (const T* current = Data()) SetupRewardCountText(*current);
    }
    void SetupRewardCountText(const IShopData& shopData) {
        engine::Text* text = rewardCountText.Get();
        if (!text) return;
        std::string count = ShopElementCommon::RewardCountText(shopData.SingleReward());
        if (_rewardCountFormat) count = StringFormat::Format(*_rewardCountFormat, {count});
        text->SetText(count);
    }

    virtual void Setup(const T& shopData) = 0;

protected:
    void InjectBase(ShopModule* shop, UiWindowsManager* windows, GameResourcesModule* resources,
                    IAnalyticsProvider* analytics, RewardWindowHelper* rewardWindows) {
        shopModule = shop;
        ui = windows;
        _gameResourcesModule = resources;
        _analyticsProvider = analytics;
        _rewardWindowHelper = rewardWindows;
    }
    bool IsInjected() const { return shopModule != nullptr; }

    // The default attempt has the shop module process the item at once, without suspending.
    // ByAdShopElement and ByInGameShopElement do their own checks first and finish by calling this
    // version by its qualified name.
    virtual engine::Task<ShopPurchaseResult> TryPurchase() {
        ShopPurchaseResult result;
        if (!shopModule || !Data()) co_return result;
        std::optional<std::vector<AppliedRewardData>> rewards;
        result.Success = shopModule->Process(*Data(), rewards);
        // Process may leave the optional empty; Success then still stands and the reward list
        // stays empty, so ShowRewards opens no window.
        if (rewards) result.Rewards = std::move(*rewards);
        co_return result;
    }
    virtual void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) {
        SendPurchasedEvent();
        if (_showRewardWindow) ShowRewards(std::move(rewards));
    }
    virtual void SendPurchasedEvent() { TrackPaymentCompletedEvent(); }
    void TrackPaymentCompletedEvent() {
        if (!_analyticsProvider || !Data()) return;
        ShopElementCommon::TrackPaymentCompleted(*_analyticsProvider, Data()->Id(),
                                                 ShopElementCommon::GetCurrency(Data()),
                                                 ShopElementCommon::GetPrice(Data()));
    }
    void ShowRewards(std::vector<AppliedRewardData> rewards) {
        if (_rewardWindowHelper && !rewards.empty())
            _rewardWindowHelper->DisplayRewards(std::move(rewards), DestroyCancellationToken(), false, false)
                .Forget();
    }

    ShopModule* shopModule = nullptr;
    UiWindowsManager* ui = nullptr;
    GameResourcesModule* _gameResourcesModule = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;

private:
    void StartPurchase() { Purchase().Forget(); }

    bool _purchasing = false;
};

}  // namespace game
