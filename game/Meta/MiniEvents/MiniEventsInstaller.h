#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How game/Meta/MiniEvents joins the game (FeatureRows.h, FeatureTypes.h): the mini events' module among
// the meta modules, its configurations checked at start-up, and its message types.
class MiniEventsInstaller {
public:
    static void InstallMiniEvents(const FeatureRows& rows);
    static void RegisterMiniEventsTypes(FeatureTypes& types);

    // Throws InvalidOperationException naming the table, the event and the field: no fixed-duration event
    // or two of them, weekdays that are not one run of days, Cycles below 1, a main resource other than
    // crystals, tree coins or prism, a task id twice in one event.
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
