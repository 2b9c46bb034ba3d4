#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How game/Progress/IdleMonetization/TimedRealPurchases joins the game (FeatureRows.h, FeatureTypes.h):
// the timed offer chains among the meta modules, and their asset type.
class TimedRealPurchasesInstaller {
public:
    static void InstallTimedRealPurchases(const FeatureRows& rows);
    static void RegisterTimedRealPurchasesTypes(FeatureTypes& types);

    // Throws InvalidOperationException naming the table, the chain and the field: a chain without steps,
    // a step without a product, a no-ads chain with a step of another product ("Invalid Shop Data: {0}").
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
