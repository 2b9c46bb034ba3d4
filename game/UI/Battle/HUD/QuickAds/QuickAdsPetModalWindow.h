/*
 * Declares the pet offer window on top of the shared quick-ad window. It adds the pet card, the
 * duration label and a description whose text follows the ad's progress, and it extends the base's
 * injection with a localization manager and the pet visuals. The base learns about the reward
 * through RewardPending and Grant.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdModalWindowBase.h"

namespace game {

class ILocalizationManager;
class PetsVisualConfig;

// The window of a temporary pet offer: watch an ad to have the pet fight beside the player for a while.
class QuickAdsPetModalWindow : public QuickAdModalWindowBase,
                               public IUiWindow<QuickAdsPetModalWindow, QuickAdModalShowData> {
public:
    static constexpr std::string_view TypeName = "QuickAdsPetModalWindow";
    // The id of the pet's skin is appended to this prefix when the offer has a skin.
    static constexpr std::string_view Placement = "QuickTime_Pet_";
    using ShowData = QuickAdModalShowData;

    engine::Ref<engine::Image> _petIcon;
    engine::Ref<engine::Image> _petBackground;
    engine::Ref<engine::Text> _petTimer;
    engine::Ref<engine::Text> _adDescription;
    // Keys of sentences that take the pet's name as their argument: this one before the ad,
    // _collectLocalizationKey after it. Both are visited below with the scene references.
    std::string _watchLocalizationKey;
    std::string _collectLocalizationKey;

    void Inject(engine::IPublisher<QuickAdModalClosedEvent>& closePub,
                engine::IPublisher<QuickAdModalOpenedEvent>& openPub, AnalyticsUIExtensions& analytics,
                AdvertisementManager& advertisementManager, IQuickAdGrants* quickAdsService,
                PauseManager& pauseManager, ILocalizationManager& localizationManager,
                PetsVisualConfig* petsVisualConfig);
    void InjectFrom(engine::Container& resolver) override;

    engine::Component& WindowComponent() override { return *this; }
    // Resets the pending reward, so the window can be shown again for another offer.
    void SetParameters(ShowData parameters) override;
    void OnShow() override;

    bool GrantRewardOnClose() const { return _grantRewardOnClose; }

    // The first four names are inherited fields, listed by hand; a field added to the base is not
    // visited until it gets a line here.
    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_actionButton", _actionButton);
        v("_modalBackground", _modalBackground);
        v("_modalPopup", _modalPopup);
        v("_petIcon", _petIcon);
        v("_petBackground", _petBackground);
        v("_petTimer", _petTimer);
        v("_adDescription", _adDescription);
        v("_watchLocalizationKey", _watchLocalizationKey);
        v("_collectLocalizationKey", _collectLocalizationKey);
    }

protected:
    void OnAction() override;
    // True between a completed ad and the next SetParameters.
    bool RewardPending() const override { return _grantRewardOnClose; }
    void Grant() override;

private:
    // Comes in as a pointer and is handed to ShowPet unchecked, so it may reach that function as
    // null.
    const PetsVisualConfig* _petsVisualConfig = nullptr;
    // Started with Forget from OnAction, so nothing waits for its end.
    engine::Task<void> Action();
    void Describe(const std::string& key);

    // Null until Inject; without it the description is left unchanged and the timer is blank.
    ILocalizationManager* _localizationManager = nullptr;
    bool _grantRewardOnClose = false;
};

}  // namespace game
