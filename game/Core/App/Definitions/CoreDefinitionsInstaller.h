#pragma once

namespace game {

class FeatureRows;

// How the configuration records' services join the game (FeatureRows.h): the asset cache clearing and the
// linking of the definitions that name others in the meta list. (The tables themselves are installed by
// DefinitionsInstaller, a row of the root.)
class CoreDefinitionsInstaller {
public:
    static void InstallCoreDefinitions(const FeatureRows& rows);
};

}  // namespace game
