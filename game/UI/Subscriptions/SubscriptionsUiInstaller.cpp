/*
 * Connects the subscription screens to the game in two separate steps. InstallSubscriptionsUi adds
 * the pop-up service to the containers of the meta and battle scenes, and
 * RegisterSubscriptionsUiTypes makes the component classes known to the type registry. The service
 * class is the same in both scenes; a small scene record registered beside it tells it where it
 * runs.
 */
#include "game/UI/Subscriptions/SubscriptionsUiInstaller.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Subscriptions/DailyRewardCollectable.h"
#include "game/UI/Subscriptions/NoAdsBuyPopUpWindow.h"
#include "game/UI/Subscriptions/NoAdsSubscriptionView.h"
#include "game/UI/Subscriptions/PassView.h"
#include "game/UI/Subscriptions/SpeedyPassBuyPopUpWindow.h"
#include "game/UI/Subscriptions/SpeedyPassSubscriptionView.h"
#include "game/UI/Subscriptions/SubscriptionInfoPanel.h"
#include "game/UI/Subscriptions/SubscriptionPopUpWindow.h"
#include "game/UI/Subscriptions/SubscriptionPopUpWindows.h"
#include "game/UI/Subscriptions/SubscriptionView.h"
#include "game/UI/Subscriptions/SubscriptionViewWithVariants.h"
#include "game/UI/Subscriptions/SubscriptionWindow.h"
#include "game/UI/Subscriptions/SubscriptionsButton.h"
#include "game/UI/Subscriptions/TimedRealShopDataButton.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Both scenes register the same pair, so a change to one block usually belongs in the other too.
// The blocks differ only in the flag of SubscriptionPopUpScene: false for the meta scene, true for
// the battle scene.
void SubscriptionsUiInstaller::InstallSubscriptionsUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_unique<SubscriptionPopUpScene>(SubscriptionPopUpScene{false}));
        // Scoped gives each scene's container its own instance, which can therefore pick up that
        // scene's record; AsInterfaces offers it under its interfaces.
        builder.Register<SubscriptionPopUpWindows>(engine::Lifespan::Scoped).AsInterfaces();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_unique<SubscriptionPopUpScene>(SubscriptionPopUpScene{true}));
        builder.Register<SubscriptionPopUpWindows>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

// Base and derived classes are listed separately: SubscriptionViewWithVariants has its own line
// although SubscriptionView is registered too. A new component of these screens is added here as
// well.
void SubscriptionsUiInstaller::RegisterSubscriptionsUiTypes(FeatureTypes& types) {
    types.Component<DailyRewardCollectable>();
    types.Component<PassView>();
    types.Component<NoAdsSubscriptionView>();
    types.Component<NoAdsBuyPopUpWindow>();
    types.Component<SubscriptionView>();
    types.Component<SubscriptionViewWithVariants>();
    types.Component<SpeedyPassSubscriptionView>();
    types.Component<SpeedyPassBuyPopUpWindow>();
    types.Component<SubscriptionInfoPanel>();
    types.Component<SubscriptionWindow>();
    types.Component<SubscriptionPopUpWindow>();
    types.Component<SubscriptionsButton>();
    types.Component<TimedRealShopDataButton>();
}

}  // namespace game
