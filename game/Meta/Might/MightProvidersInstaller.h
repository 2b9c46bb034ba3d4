#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Might joins the game (FeatureRows.h, FeatureTypes.h): the providers, then the service
// that receives them, at the root; the messages and coefficient records.
class MightProvidersInstaller {
public:
    static void InstallMightProviders(const FeatureRows& rows);
    static void RegisterMightProvidersTypes(FeatureTypes& types);
};

}  // namespace game
