#pragma once

namespace game {

class FeatureRows;

// How the screens' shared analytics join the game (FeatureRows.h): one per scene scope, among the
// common scoped services.
class UiUtilsInstaller {
public:
    static void InstallUiUtils(const FeatureRows& rows);
};

}  // namespace game
