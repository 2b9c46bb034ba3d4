#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How game/Meta/LinearOffers joins the game (FeatureRows.h, FeatureTypes.h): the linear offers' module
// among the meta modules, and the offers and their schedule as asset types.
class LinearOffersInstaller {
public:
    static void InstallLinearOffers(const FeatureRows& rows);
    static void RegisterLinearOffersTypes(FeatureTypes& types);

    // Throws InvalidOperationException naming the table, the offer and the field: a repeated offer id in
    // the schedule ("Config ids cannot repeat"), an item that is neither free, nor paid with ads, nor with
    // real money.
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
