#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/LimitedEvents joins the game (FeatureRows.h, FeatureTypes.h): the module with its record
// in the meta list; its settings record and message types.
class LimitedEventsInstaller {
public:
    static void InstallLimitedEvents(const FeatureRows& rows);
    static void RegisterLimitedEventsTypes(FeatureTypes& types);
};

}  // namespace game
