/*
 * Declares the resource offer window as a specialisation of the shared quick-ad window. The base
 * class supplies the buttons, background and popup, while this class adds the amount, the two
 * panels and the doubling step. The base asks RewardPending and Grant about the reward, so the two
 * private flags are the state that links the ad steps to the payout.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdModalWindowBase.h"

namespace game {

// The window of a resource offer: watch an ad to collect, and on a doubling offer a second ad doubles it.
class QuickAdsModalWindow : public QuickAdModalWindowBase,
                            public IUiWindow<QuickAdsModalWindow, QuickAdModalShowData> {
public:
    static constexpr std::string_view TypeName = "QuickAdsModalWindow";
    // The resource's id is appended, so an id of "gold" would give "QuickTime_gold". The doubling
    // ad has its own prefix, which keeps the two placements apart.
    static constexpr std::string_view Placement = "QuickTime_";
    static constexpr std::string_view DoublePlacement = "QuickTime_DoubleAd_";
    using ShowData = QuickAdModalShowData;

    engine::Ref<engine::Text> _resCount;
    engine::Ref<engine::Image> _resourceIcon;
    // This and _collectText trade places once the first ad has been watched.
    engine::Ref<engine::SceneObject> _watchAdText;
    engine::Ref<engine::SceneObject> _collectText;
    // _firstState holds the panel shown on opening and again after a doubling; _multipleState
    // replaces it while the second ad is on offer.
    engine::Ref<engine::SceneObject> _firstState;
    engine::Ref<engine::SceneObject> _multipleState;
    engine::Ref<engine::Text> _multipleButtonText;
    engine::Ref<engine::Button> _multipleWatchButton;
    engine::Ref<engine::Button> _multipleClaimButton;
    // Red, green, blue and alpha, from 0 to 1; used for the amount after the second ad.
    engine::Color _doubledTextColor{1, 0.85f, 0.2f, 1};
    engine::Color _defaultTextColor{1, 1, 1, 1};

    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void SetParameters(ShowData parameters) override;
    void OnShow() override;

    bool GrantResourceOnClose() const { return _grantResourceOnClose; }
    bool IsRewardDoubled() const { return _isRewardDoubled; }

    // The first four names belong to inherited fields that are listed here by hand, so a new field
    // in the base needs its own line here to be visited.
    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_actionButton", _actionButton);
        v("_modalBackground", _modalBackground);
        v("_modalPopup", _modalPopup);
        v("_resCount", _resCount);
        v("_resourceIcon", _resourceIcon);
        v("_watchAdText", _watchAdText);
        v("_collectText", _collectText);
        v("_firstState", _firstState);
        v("_multipleState", _multipleState);
        v("_multipleButtonText", _multipleButtonText);
        v("_multipleWatchButton", _multipleWatchButton);
        v("_multipleClaimButton", _multipleClaimButton);
        v("_doubledTextColor", _doubledTextColor);
        v("_defaultTextColor", _defaultTextColor);
    }

protected:
    void OnAction() override;
    bool RewardPending() const override { return _grantResourceOnClose; }
    void Grant() override;

private:
    // Both tasks are started with Forget, so nothing waits for them, and they must check that the
    // window is alive after each ad.
    engine::Task<void> Action();
    engine::Task<void> Double();
    std::string ResourceId() const;
    void ShowAmount(float amount, const engine::Color& color);

    // Set after the first completed ad and cleared by SetParameters.
    bool _grantResourceOnClose = false;
    // Set after the second completed ad. It changes the size of the reward, not whether one is
    // pending.
    bool _isRewardDoubled = false;
};

}  // namespace game
