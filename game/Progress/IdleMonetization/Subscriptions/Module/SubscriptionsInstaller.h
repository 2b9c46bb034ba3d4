#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How game/Progress/IdleMonetization/Subscriptions joins the game (FeatureRows.h, FeatureTypes.h): the
// subscriptions module among the meta modules, the migration of its old record, the types of its
// definitions and products.
class SubscriptionsInstaller {
public:
    static void InstallSubscriptions(const FeatureRows& rows);
    static void InstallSubscriptionsMigration(const FeatureRows& rows);
    static void RegisterSubscriptionsTypes(FeatureTypes& types);

    // Throws InvalidOperationException naming the table, the asset and the field: two definitions of
    // one type, a product of no type or of a type without definition, a no-ads product without
    // first-purchase rewards.
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
