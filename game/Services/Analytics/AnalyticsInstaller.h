#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How analytics joins the game (FeatureRows.h): the analytics SDK's start early in the root (part
// FirebaseStart) with the remote-message registration that waits for it, then the SDK stand-in, the networks,
// the provider and its lazy handle, and the attribution SDK; its settings records.
class AnalyticsInstaller {
public:
    struct FirebaseStart {};

    static void InstallAnalytics(const FeatureRows& rows);
    // The root's place for the game's own event types, right after the analytics; none are registered
    // yet.
    static void InstallCustomEvents(const FeatureRows& rows);
    static void RegisterAnalyticsTypes(FeatureTypes& types);
};

}  // namespace game
