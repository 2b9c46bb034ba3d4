#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Locks joins the game (FeatureRows.h, FeatureTypes.h): the unlock evaluator, one per
// scope, in the meta list; the lock kinds and the named lock records.
class LocksInstaller {
public:
    static void InstallLocks(const FeatureRows& rows);
    static void RegisterLocksTypes(FeatureTypes& types);
};

}  // namespace game
