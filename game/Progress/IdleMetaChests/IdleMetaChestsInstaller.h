#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/IdleMetaChests joins the game (FeatureRows.h, FeatureTypes.h): the chest queue among the
// meta modules, the chest templates' helper in the meta and battle scenes; its message types.
class IdleMetaChestsInstaller {
public:
    static void InstallIdleMetaChests(const FeatureRows& rows);
    static void RegisterIdleMetaChestsTypes(FeatureTypes& types);
};

}  // namespace game
