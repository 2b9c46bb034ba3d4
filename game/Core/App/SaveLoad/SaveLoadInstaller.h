#pragma once

namespace game {

class FeatureRows;

// How the save files join the game (FeatureRows.h): the time of the last save and the save store in the
// root.
class SaveLoadInstaller {
public:
    static void InstallSaveLoad(const FeatureRows& rows);
};

}  // namespace game
