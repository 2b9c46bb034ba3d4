#include "game/UI/HUD/HudUiInstaller.h"

#include "game/UI/HUD/ActiveSkillButton.h"
#include "game/UI/HUD/HudEvents.h"
#include "game/UI/HUD/PopUps/CorePopUpsController.h"
#include "game/UI/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/HUD/SpeedUpButton.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HudUiInstaller::RegisterHudUiTypes(FeatureTypes& types) {
    types.Message<StatUpgradedEvent>();
    types.Message<UpgradesTabCollapsed>();
    types.Message<CorePopUpsShowedEvent>();
    types.Component<SpeedUpButton>();
    types.Component<ActiveSkillButton>();
    types.Component<CorePopUpsController>();
    types.Component<PlayPausePopUp>();
}

}  // namespace game
