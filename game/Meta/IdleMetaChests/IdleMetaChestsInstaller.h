#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/IdleMetaChests joins the game (FeatureRows.h, FeatureTypes.h): the chest queue among the
// meta modules; its message types.
class IdleMetaChestsInstaller {
public:
    static void InstallIdleMetaChests(const FeatureRows& rows);
    static void RegisterIdleMetaChestsTypes(FeatureTypes& types);
};

}  // namespace game
