/*
 * Adds the mini events' interface to the game in two independent steps: one puts the start-up
 * pop-up into the meta scene's container, the other registers the component types of its views and
 * windows.
 */
#include "game/Meta/MiniEvents/UI/MiniEventsUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/MiniEvents/UI/MiniEventButton.h"
#include "game/Meta/MiniEvents/UI/MiniEventEndWindow.h"
#include "game/Meta/MiniEvents/UI/MiniEventOfferTrackView.h"
#include "game/Meta/MiniEvents/UI/MiniEventRewardsStartUpPopUp.h"
#include "game/Meta/MiniEvents/UI/MiniEventTaskTab.h"
#include "game/Meta/MiniEvents/UI/MiniEventWindow.h"
#include "game/Meta/MiniEvents/UI/ProgressiveTaskView.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MiniEventsUiInstaller::InstallMiniEventsUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // AsInterfaces without the class itself: consumers get the pop-up through the interfaces
        // it lists, not by its own type.
        builder.Register<MiniEventRewardsStartUpPopUp>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

void MiniEventsUiInstaller::RegisterMiniEventsUiTypes(FeatureTypes& types) {
    types.Component<MiniEventButton>();
    types.Component<MiniEventWindow>();
    types.Component<MiniEventTaskTab>();
    // Registered by its own type although it derives from TaskElementView.
    types.Component<ProgressiveTaskView>();
    types.Component<MiniEventOfferTrackView>();
    types.Component<MiniEventEndWindow>();
}

}  // namespace game
