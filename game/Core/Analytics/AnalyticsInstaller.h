#pragma once

namespace game {

class FeatureRows;

// How analytics joins the game (FeatureRows.h): the local stand-in of the analytics provider and its lazy
// handle in the root.
class AnalyticsInstaller {
public:
    static void InstallAnalytics(const FeatureRows& rows);
};

}  // namespace game
