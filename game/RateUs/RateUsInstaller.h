#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the in-app review joins the game (FeatureRows.h): the review client among the common services; the
// store page's settings record.
class RateUsInstaller {
public:
    static void InstallRateUs(const FeatureRows& rows);
    static void RegisterRateUsTypes(FeatureTypes& types);
};

}  // namespace game
