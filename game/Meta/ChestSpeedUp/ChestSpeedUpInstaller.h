#pragma once

namespace game {

class FeatureRows;

// How game/Meta/ChestSpeedUp joins the game (FeatureRows.h): the chest speed-ups among the meta modules.
class ChestSpeedUpInstaller {
public:
    static void InstallChestSpeedUp(const FeatureRows& rows);
};

}  // namespace game
