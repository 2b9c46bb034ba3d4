#pragma once

namespace game {

class FeatureRows;

// How the run record's log line joins the game (FeatureRows.h): in the run's list.
class RunRecordLogInstaller {
public:
    static void InstallRunRecordLog(const FeatureRows& rows);
};

}  // namespace game
