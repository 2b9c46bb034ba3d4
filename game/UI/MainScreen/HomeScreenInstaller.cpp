/*
 * Connects the home screen to the game in two steps: one registers its component and record types,
 * the other adds its services and checks to the container builders. The window order check belongs
 * to the meta modules, while the new-tier pop-up belongs to the meta scene.
 */
#include "game/UI/MainScreen/HomeScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/UIWindowOrderConfig.h"
#include "game/UI/MainScreen/HomeWindow.h"
#include "game/UI/MainScreen/IconsGroupView.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/UI/MainScreen/NewPartRewardView.h"
#include "game/UI/MainScreen/NewTierWindow.h"
#include "game/UI/MainScreen/NewTierWindowPopUp.h"
#include "game/UI/MainScreen/PlayButtonView.h"
#include "game/UI/MainScreen/SpeedTickedWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HomeScreenInstaller::InstallHomeScreen(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // An order naming a number outside WindowType fails the start, named, not the hub's queue.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // A container without a window order config skips the check; only a config that is
            // present can fail it.
            if (const auto* order = c.TryResolve<UIWindowOrderConfig>()) order->Validate();
        });
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped ties the pop-up's lifetime to the scene's container, and it is offered through
        // its interfaces rather than its own class.
        builder.Register<NewTierWindowPopUp>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

void HomeScreenInstaller::RegisterHomeScreenTypes(FeatureTypes& types) {
    types.Record<UIWindowOrderConfig>();
    types.Component<HomeWindow>();
    types.Component<NewPartRewardView>();
    types.Component<NewTierWindow>();
    types.Component<PlayButtonView>();
    types.Component<SpeedTickedWindow>();
    types.Component<IconsGroupView>();
    types.Component<MainScreenIconView>();
}

}  // namespace game
