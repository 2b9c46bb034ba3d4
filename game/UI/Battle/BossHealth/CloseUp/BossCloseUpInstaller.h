#pragma once

namespace game {

class FeatureRows;

// How game/UI/BossHealth/CloseUp joins the game (FeatureRows.h): the battle camera's boss banner, one
// per battle scene.
class BossCloseUpInstaller {
public:
    static void InstallBossCloseUp(const FeatureRows& rows);
};

}  // namespace game
