#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/UI/Subscriptions joins the game (FeatureRows.h, FeatureTypes.h): the buy pop-ups lent by the
// hub and the battle scenes, and the components of the subscription screens.
class SubscriptionsUiInstaller {
public:
    static void InstallSubscriptionsUi(const FeatureRows& rows);
    static void RegisterSubscriptionsUiTypes(FeatureTypes& types);
};

}  // namespace game
