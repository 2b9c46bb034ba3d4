#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/GameResources joins the game (FeatureRows.h, FeatureTypes.h): the check of its tables
// at start (root list); the scaling and the wallet, the unseen items and the refund bookkeeping with
// their records (meta list, at the places GameResourcesInstaller::UnSeen and ::Refund); a scaling
// service with its scalers per meta and battle scene; its message types, the resource definitions,
// its tables and the kinds of owned-item records it saves.
class GameResourcesInstaller {
public:
    struct UnSeen;
    struct Refund;

    static void InstallGameResources(const FeatureRows& rows);
    static void RegisterGameResourcesTypes(FeatureTypes& types);
};

}  // namespace game
