#pragma once

namespace game {

class FeatureTypes;

// How the consent window joins the game (FeatureTypes.h): the company's contact addresses it shows.
class LicenseUiInstaller {
public:
    static void RegisterLicenseUiTypes(FeatureTypes& types);
};

}  // namespace game
