#pragma once

namespace game {

class FeatureRows;

// How the preferences store joins the game (FeatureRows.h): the store in the root.
class PreferencesInstaller {
public:
    static void InstallPreferences(const FeatureRows& rows);
};

}  // namespace game
