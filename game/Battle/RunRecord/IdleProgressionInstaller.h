#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the in-run stat upgrades join the game (FeatureRows.h): the progression controller in the run's
// list, the stat texts in every scope, the progression table rows as record types.
class IdleProgressionInstaller {
public:
    static void InstallIdleProgression(const FeatureRows& rows);
    static void RegisterIdleProgressionTypes(FeatureTypes& types);
};

}  // namespace game
