#pragma once

namespace game {

class FeatureRows;

// How the developer console joins the game (FeatureRows.h): its service among the common scoped
// services.
class CheatsInstaller {
public:
    static void InstallCheats(const FeatureRows& rows);
};

}  // namespace game
