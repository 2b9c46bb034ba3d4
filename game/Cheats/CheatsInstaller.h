#pragma once

namespace game {

class FeatureRows;

// How the developer console joins the game (FeatureRows.h): the console and its shared variables in
// the root (with its on-screen panel in a development build), its service among the common scoped
// services, the meta and battle command sets in their scenes' scopes.
class CheatsInstaller {
public:
    static void InstallCheats(const FeatureRows& rows);

    // Set before the root is built: the console's commands do their work (CheatService) instead of
    // failing (CheatServiceMock, the shipped binding). Development runs set it.
    static inline bool UseWorkingService = false;
};

}  // namespace game
