/*
 * Joins the quest screens to the game in two separate steps: one adds the start-up pop-up to the
 * meta scene's container, the other lists the component types. Both quest variants have their
 * window and button listed here, while the pop-up is registered for the ordinary quest only.
 */
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/SevenDaysEventQuest/UI/LimitedEventSevenDaysEventQuestButton.h"
#include "game/Meta/SevenDaysEventQuest/UI/LimitedEventSevenDaysEventQuestWindow.h"
#include "game/Meta/SevenDaysEventQuest/UI/ProgressBarWithDynamicRewards.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventDayTab.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestButton.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestRewardPoint.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestStartUpPopUp.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SevenDaysEventQuestUiInstaller::InstallSevenDaysEventQuestUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Registered under the interfaces the class lists, here IStartUpPopUp, so it is resolved
        // as one and not by its own type. Scoped gives one instance per container scope.
        builder.Register<SevenDaysEventQuestStartUpPopUp>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

// A new component class for these screens needs its own row here.
void SevenDaysEventQuestUiInstaller::RegisterSevenDaysEventQuestUiTypes(FeatureTypes& types) {
    types.Component<SevenDaysEventQuestRewardPoint>();
    types.Component<ProgressBarWithDynamicRewards>();
    types.Component<SevenDaysEventDayTab>();
    types.Component<SevenDaysEventQuestWindow>();
    types.Component<LimitedEventSevenDaysEventQuestWindow>();
    types.Component<SevenDaysEventQuestButton>();
    types.Component<LimitedEventSevenDaysEventQuestButton>();
}

}  // namespace game
