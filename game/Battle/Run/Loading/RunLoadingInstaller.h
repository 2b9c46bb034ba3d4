#pragma once

namespace game {

class FeatureRows;

// How game/Levels/Loading/Run joins the game (FeatureRows.h): the loading module of runs in the meta list.
class RunLoadingInstaller {
public:
    static void InstallRunLoading(const FeatureRows& rows);
};

}  // namespace game
