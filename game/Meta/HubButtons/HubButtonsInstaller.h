#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/HubButtons joins the game (FeatureRows.h): the badges of the hub's navigation buttons.
class HubButtonsInstaller {
public:
    static void RegisterHubButtonsTypes(FeatureTypes& types);
};

}  // namespace game
