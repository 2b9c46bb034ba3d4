#pragma once

namespace game {

class FeatureRows;

// How the game settings join the game (FeatureRows.h): the settings module in the root, with the table
// of available languages it offers.
class SettingsInstaller {
public:
    static void InstallSettings(const FeatureRows& rows);
};

}  // namespace game
