#pragma once

namespace game {

class FeatureTypes;

// Every feature's types: one line per feature folder, each calling the feature's registration
// function (FeatureTypes.h). The list is run for the component and record types at start (Register)
// and for the message types by the root's broker installer (EventsInstaller), so its order is the
// order in which the brokers are registered.
class GameTypes {
public:
    // Registers the engine's asset kinds and every feature's component and record types in the
    // process-wide registries that documents and tables are read against; again does nothing. Runs
    // before anything is loaded.
    static void Register();
    // Every feature's registration function, in the brokers' order.
    static void RegisterFeatures(FeatureTypes& types);
};

}  // namespace game
