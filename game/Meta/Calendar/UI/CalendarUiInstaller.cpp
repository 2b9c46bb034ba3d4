/*
 * Hooks the calendar interface into the game in two independent steps. One registers the start-up
 * pop-up with the meta scene's container and adds a check of the window template against the
 * configured calendars, run when that container is built; the other makes the scene components
 * known by type.
 */
#include "game/Meta/Calendar/UI/CalendarUiInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/Calendar/UI/LoginRewardButton.h"
#include "game/Meta/Calendar/UI/LoginRewardStartUpPopUp.h"
#include "game/Meta/Calendar/UI/LoginRewardView.h"
#include "game/Meta/Calendar/UI/LoginRewardWindow.h"
#include "game/Meta/Calendar/UI/PartsCountView.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CalendarUiInstaller::InstallCalendarUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<LoginRewardStartUpPopUp>(engine::Lifespan::Scoped).AsInterfaces();
        // A missing calendar window, or a hub calendar longer than it, fails the hub's start, named.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // Both services are optional here: without either one the check is skipped and the
            // build goes on.
            auto* resources = c.TryResolve<IResourceProvider>();
            auto* login = c.TryResolve<LoginRewardModule>();
            if (resources && login) LoginRewardWindow::ValidateTemplate(*resources, login->Configs());
        });
    });
}

// The pop-up is absent because it is no scene component; the container creates it.
void CalendarUiInstaller::RegisterCalendarUiTypes(FeatureTypes& types) {
    types.Component<LoginRewardWindow>();
    types.Component<LoginRewardView>();
    types.Component<PartsCountView>();
    types.Component<LoginRewardButton>();
}

}  // namespace game
