#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How game/Progress/IdleMonetization/BundleOffers joins the game (FeatureRows.h, FeatureTypes.h): the
// bundle offers' module among the meta modules, and the offer kinds and their list as asset types.
class BundleOffersInstaller {
public:
    static void InstallBundleOffers(const FeatureRows& rows);
    static void RegisterBundleOffersTypes(FeatureTypes& types);

    // Throws InvalidOperationException naming the table, the offer and the field: two listed offers
    // with one id, an offer without any reward, a bankrupt link without settings for a part tier.
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
