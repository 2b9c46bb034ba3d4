/*
 * Pays out an extra share of a run's resource after a rewarded ad. Inject checks the template and
 * stores the services, Start wires the button, and a tap runs TryMultiply: ad, grant, reward
 * window, then the grid. `_busy` blocks taps while an ad is being asked for, and `_used` blocks
 * them for good once one was watched. Inject must run before a tap, since Amount and the grant use
 * its pointers without a null test.
 */
#include "game/UI/AfterBattleRoulette/MultiplyResourceAfterBattle.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

void MultiplyResourceAfterBattle::Inject(engine::Container& adsResolver, RewardsApplier& rewardsApplier,
                                         RewardWindowHelper* rewardWindowHelper,
                                         UiWindowsManager& uiWindowsManager, BattleRunData& battleRunData,
                                         IDefinitionsProvider& definitions) {
    GameResourceBase* resource = nullptr;
    if (!definitions.TryGet<GameResourceBase>(_res, resource) || !_rewardsGrid)
        throw engine::InvalidOperationException(
            "The multiply button on " + GetObject().Name() + " has no " +
            (_rewardsGrid ? "resource \"" + _res + "\"" : std::string("_rewardsGrid")));
    _resource = resource;
    _ads.Bind(adsResolver, "No rewarded ads in this scene: ");
    _rewardsApplier = &rewardsApplier;
    _rewardWindowHelper = rewardWindowHelper;
    _uiWindowsManager = &uiWindowsManager;
    _battleRunData = &battleRunData;
}

AdvertisementManager* MultiplyResourceAfterBattle::Ads() {
    return _ads.Get();
}

void MultiplyResourceAfterBattle::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick()
            .AddListener([this] {
                if (!_busy && !_used) TryMultiply().Forget();
            })
            .AddTo(DestroyCancellationToken());
}

std::int32_t MultiplyResourceAfterBattle::Amount() const {
    const double collected = _battleRunData->BattleResourceData.GetCollected(*_resource);
    // With 25 collected and `_multi` at 1.5 this is 25 × 0.5 = 12.5, floored to 12; a `_multi` of
    // 1 grants nothing.
    return static_cast<std::int32_t>(std::floor(collected * (static_cast<double>(_multi) - 1.0)));
}

engine::Task<void> MultiplyResourceAfterBattle::TryMultiply() {
    engine::Ref<MultiplyResourceAfterBattle> self(this);
    _busy = true;
    AdvertisementManager* ads = Ads();
    bool watched = false;
    if (ads) watched = co_await ads->ShowAD(_adSource, false);
    // The component can be destroyed while the ad runs; `self` then tests false and no member may
    // be touched.
    if (!self) co_return;
    // Cleared before the refusal below, so the player can try again after an ad that was not
    // watched.
    _busy = false;
    if (!watched) {
        _uiWindowsManager->Show<NoAdPopUp>();
        co_return;
    }
    // Set before the payout and its await, so a tap made while the reward window is open starts
    // nothing.
    _used = true;
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    if (engine::Text* available = _available.Get()) {
        available->SetText("0");
        available->SetColor(_noMoreAdsColor);
    }
    const ResourceData data = ResourceRewardData(*_resource, Amount()).ToResourceData();
    // Applied before the window is shown, so the grant does not depend on the display running to
    // its end.
    std::vector<AppliedRewardData> applied{_rewardsApplier->ApplyRewardAsScaled(data, _adSource)};
    if (_rewardWindowHelper)
        co_await _rewardWindowHelper->DisplayRewards(applied, DestroyCancellationToken(), false, false);
    if (!self) co_return;
    if (RewardsGrid* grid = _rewardsGrid.Get()) grid->AppendToEnd(applied, true);
}

}  // namespace game
