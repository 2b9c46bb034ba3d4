#include "game/UI/MainScreen/HomeScreenInstaller.h"

#include "game/UI/MainScreen/HomeWindow.h"
#include "game/UI/MainScreen/IconsGroupView.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/UI/MainScreen/PlayButtonView.h"
#include "game/UI/MainScreen/SpeedTickedWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void HomeScreenInstaller::RegisterHomeScreenTypes(FeatureTypes& types) {
    types.Component<HomeWindow>();
    types.Component<PlayButtonView>();
    types.Component<SpeedTickedWindow>();
    types.Component<IconsGroupView>();
    types.Component<MainScreenIconView>();
}

}  // namespace game
