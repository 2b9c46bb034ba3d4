#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Utils/ParamAvailability joins the game (FeatureRows.h, FeatureTypes.h): the resolver of
// the offered stat upgrades in each battle scene, and the HUD's lock configuration.
class ParamAvailabilityInstaller {
public:
    static void InstallParamAvailability(const FeatureRows& rows);
    static void RegisterParamAvailabilityTypes(FeatureTypes& types);
};

}  // namespace game
