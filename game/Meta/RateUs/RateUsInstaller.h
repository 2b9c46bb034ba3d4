#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the rating prompt and the in-app review join the game (FeatureRows.h): the review client and the
// prompt's controller among the common services, the prompt's record among the meta modules; the store
// page's and the prompt's settings records.
class RateUsInstaller {
public:
    static void InstallRateUs(const FeatureRows& rows);
    static void RegisterRateUsTypes(FeatureTypes& types);
};

}  // namespace game
