#pragma once

namespace game {

class FeatureRows;

// How the save orchestration joins the game (FeatureRows.h): the saves manager and its triggers in the
// root, the saves counter record first in the meta list.
class SavesInstaller {
public:
    static void InstallSaves(const FeatureRows& rows);
};

}  // namespace game
