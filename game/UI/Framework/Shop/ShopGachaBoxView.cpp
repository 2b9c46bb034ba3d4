/*
 * Shows a gacha box and carries out its pulls. Start connects the two buttons and calls Setup,
 * which writes the texts, costs and icon once; after that Update only refreshes the badges through
 * CheckPoi. A click goes through Pull, which asks the chest module for contents, tells from the
 * resource balance whether the price was spent, and then either offers the replenish window or
 * reports the payment and displays the rewards. Config is the common source of costs and pull
 * resource for all of these steps.
 */
#include "game/UI/Framework/Shop/ShopGachaBoxView.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/LootBox/LeveledLootBoxConfig.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/UI/Framework/Shop/ShopElementCommon.h"

namespace game {

void ShopGachaBoxView::Inject(GameResourcesModule* resources, LootBoxModule* lootBoxes,
                              IdleChestsModule* chests, UiWindowsManager* windows,
                              IAnalyticsProvider* analytics, ILocalizationManager* localization,
                              RewardWindowHelper* rewardWindows, IDefinitionsProvider* definitions) {
    _gameResourcesModule = resources;
    _lootBoxModule = lootBoxes;
    _chests = chests;
    _uiWindowsManager = windows;
    _analytics = analytics;
    _localization = localization;
    _rewardWindowHelper = rewardWindows;
    _definitions = definitions;
}

const LeveledLootBoxConfig& ShopGachaBoxView::Config() const {
    // The cast runs until it first succeeds and the result is kept, because CheckPoi asks for the
    // config every frame. Changing `_chest` later would not change the config in use.
    if (!_config) {
        const ChestResourceData* chest = _chest.Get();
        const auto* leveled =
            chest ? dynamic_cast<const LeveledLootBoxConfig*>(chest->ContentsConfig.Get()) : nullptr;
        // Covers three cases at once: no chest, a chest without contents, and contents of another
        // config class.
        if (!leveled)
            throw engine::ArgumentException("Chest " + (chest ? chest->Id() : std::string("(none)")) +
                                            " must contain LeveledLootBoxConfig");
        _config = leveled;
    }
    return *_config;
}

void ShopGachaBoxView::Start() {
    // Either button may be missing from the template; the box then works with the other one.
    if (PullButton* button = _pullButton1.Get(); button && button->button.Get())
        button->button.Get()->OnClick().AddListener([this] { PullOne(); }).AddTo(DestroyCancellationToken());
    if (PullButton* button = _pullButton5.Get(); button && button->button.Get())
        button->button.Get()
            ->OnClick()
            .AddListener([this] { PullMultiple(); })
            .AddTo(DestroyCancellationToken());
    Setup();
}

void ShopGachaBoxView::Setup() {
    const LeveledLootBoxConfig& config = Config();
    // Levels count from 0 here and from 1 on screen, so level 0 is written as 1 in the title
    // below. Without the loot box module the level is taken as 0.
    const std::int32_t level = _lootBoxModule ? _lootBoxModule->GetLootBoxLevel(config) : 0;
    if (engine::Text* title = _boxTitle.Get(); title && _localization) {
        // Config() above throws when there is no chest, so the reference can be dereferenced here.
        const ChestResourceData& chest = *_chest.Get();
        title->SetText(_localization->Localize("ChestType_" + engine::EnumToString(chest.Type)) + " " +
                       StringFormat::Format(_localization->Localize("Lv"), {level + 1}));
    }
    const std::string format =
        _localization ? _localization->Localize("GachaBoxView_OpenX") : std::string("x{0}");
    const engine::SpritePtr icon =
        config.PullResource() ? config.PullResource()->Icon() : engine::SpritePtr();
    if (PullButton* button = _pullButton1.Get()) button->SetupVisuals(config.PullCost(), 1, format, icon);
    if (PullButton* button = _pullButton5.Get())
        button->SetupVisuals(config.CostForMultiple().PullCost, config.CostForMultiple().BoxesCount, format,
                             icon);
    if (engine::Text* parts = _partCount.Get(); parts && _lootBoxModule) {
        std::int32_t from = 0, to = 0;
        _lootBoxModule->GetPartsDropCount(config, from, to);
        // A range of 3 to 3 reads "3", and 3 to 5 reads "3-5".
        parts->SetText(from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to));
    }
    CheckPoi();
}

bool ShopGachaBoxView::CanPay(std::int32_t cost) const {
    const GameResourceBase* resource = Config().PullResource();
    // A cost below 1 gives no badge, although Pull counts such a pull as paid: the badge marks a
    // price the player can afford.
    return cost >= 1 && resource && _gameResourcesModule && _gameResourcesModule->HasEnough(*resource, cost);
}

void ShopGachaBoxView::CheckPoi() {
    const bool one = CanPay(Config().PullCost());
    const bool many = CanPay(Config().CostForMultiple().PullCost);
    if (PullButton* button = _pullButton1.Get()) button->UpdatePoi(one);
    if (PullButton* button = _pullButton5.Get()) button->UpdatePoi(many);
    // Kept in a field so that IsPoiOn, read every frame, needs no balance lookup of its own.
    _poiOn = one || many;
}

void ShopGachaBoxView::Pull(bool multiple) {
    if (!_chests || !_chest.Get() || !_gameResourcesModule) return;
    const LeveledLootBoxConfig& config = Config();
    const GameResourceBase* resource = config.PullResource();
    const std::int32_t cost = config.GetPullCost(multiple);
    // Must be read before the chest call below, since the spend is recognised by comparing the two
    // balances.
    const std::int64_t before = resource ? _gameResourcesModule->Count(*resource) : 0;
    const IdleChestRewardsData contents = multiple
                                              ? _chests->GetChestContentsForMultiple(*_chest.Get(), "shopBox")
                                              : _chests->GetChestContents(*_chest.Get(), "shopBox", false);
    // With a cost of 10, a balance going from 25 to 15 is paid, while one staying at 5 is not. A
    // cost below 1 needs no spend, and a cost of 1 or more without a resource is never paid.
    const bool paid = cost < 1 || (resource && _gameResourcesModule->Count(*resource) < before);
    // Refreshes the badges at once for the new balance, on the paid and unpaid paths alike.
    CheckPoi();
    // Only a spend that failed opens a replenish window, and that of the pull's own resource.
    if (!paid) {
        if (_uiWindowsManager) ReplenishWindow::TryOpenWindow(resource, *_uiWindowsManager);
        return;
    }
    // The price was paid: the payment is reported even for a pull that rolled nothing.
    if (_analytics && resource)
        ShopElementCommon::TrackPaymentCompleted(*_analytics, config.GetItemName(multiple), resource->Id(),
                                                 cost);
    if (!contents.HasRewards() || !_rewardWindowHelper || !_definitions) return;
    std::vector<AppliedRewardData> rewards;
    // The chest itself is the applied reward, with the rolled contents listed under it.
    rewards.emplace_back(*_chest.Get(), contents.ToResourceData(*_definitions));
    // The display is not awaited, so Pull returns straight away; the token ties it to this view's
    // lifetime.
    _rewardWindowHelper->DisplayRewards(std::move(rewards), DestroyCancellationToken(), true, false).Forget();
}

}  // namespace game
