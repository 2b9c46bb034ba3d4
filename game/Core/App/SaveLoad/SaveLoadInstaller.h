#pragma once

#include "engine/platform/Device.h"

namespace game {

class FeatureRows;

// How the save files join the game (FeatureRows.h): the time of the last save and the save store in the
// root.
class SaveLoadInstaller {
public:
    static void InstallSaveLoad(const FeatureRows& rows);
    // What the platform asks when the device identifier's file and its copy disagree: how the save
    // files of the data folder read with each (the one they read with is kept).
    static engine::IdentifierCheck DeviceIdentifierCheck();
};

}  // namespace game
