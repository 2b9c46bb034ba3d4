/*
 * Registers the bundle offers module with its state, lists the offer types for the feature, and
 * checks the offer definitions when the container is built. The check goes through the offers of
 * the first config and then the bankrupt links. It stops at the first fault, with a message that
 * leads from the table or type name to the offer's id and the field.
 */
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersInstaller.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/DefaultBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/GlobalBundleOffersConfig.h"
#include "game/Progress/IdleMonetization/BundleOffers/SegmentedBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/TwoStepBundleOffer.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BundleOffersInstaller::InstallBundleOffers(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<BundleOffersState, BundleOffersModule>(
            builder);
        // A broken offer list fails the start, named, rather than the window that shows an offer.
        builder.RegisterBuildCallback(
            [](engine::Container& c) { Validate(c.Resolve<IDefinitionsProvider>()); });
    });
}

void BundleOffersInstaller::RegisterBundleOffersTypes(FeatureTypes& types) {
    types.Record<DefaultBundleOffer>();
    types.Record<DefaultBundleWithVideo>();
    types.Record<SegmentedBundleOffer>();
    types.Record<TwoStepBundleOffer>();
    types.Record<BankruptBundleOffer>();
    types.Record<GlobalBundleOffersConfig>();
}

namespace {

// Segmented and two-step offers keep rewards in lists of their own, so they are judged by those
// alone, even when the inherited reward is set.
bool HasAnyReward(const BundleOfferBase& offer) {
    if (const auto* segmented = dynamic_cast<const SegmentedBundleOffer*>(&offer)) {
        if (segmented->BundleSegments.empty()) return false;
        // One empty segment fails the whole offer: segments with 2, 0 and 3 rewards give false.
        for (const BundleSegment& segment : segmented->BundleSegments)
            if (segment.Rewards.empty()) return false;
        return true;
    }
    // Both steps need rewards; a filled paid list with an empty free list fails.
    if (const auto* twoStep = dynamic_cast<const TwoStepBundleOffer*>(&offer))
        return !twoStep->PaidRewards.empty() && !twoStep->FreeRewards.empty();
    if (offer.reward.resource.IsSet()) return true;
    // For the remaining kinds a single filled set is enough, and empty sets beside it are
    // tolerated.
    for (const RewardSetting& setting : offer.rewards)
        for (const RewardsSet& set : setting.sets)
            if (!set.list.empty()) return true;
    return false;
}

}  // namespace

void BundleOffersInstaller::Validate(IDefinitionsProvider& definitions) {
    const std::string table(GlobalBundleOffersConfig::TypeName);
    const std::vector<GlobalBundleOffersConfig*>& configs = definitions.GetAllOf<GlobalBundleOffersConfig>();
    std::set<std::string> ids;
    // The conditional yields a vector by value, so the loop walks a copy that lives until it ends.
    // Without a config it is empty, and only the chain links below are checked.
    for (const DefinitionRef<BundleOfferBase>& ref :
         configs.empty() ? std::vector<DefinitionRef<BundleOfferBase>>{} : configs.front()->_bundleOffers) {
        const BundleOfferBase* offer = nullptr;
        try {
            // A failed lookup is rethrown with the reference's id, as there is no offer yet to
            // name.
            offer = ref.Get();
        } catch (const engine::Exception& error) {
            throw engine::InvalidOperationException(table + ": " + ref.Id() +
                                                    ": _bundleOffers: " + error.what());
        }
        if (!offer) throw engine::InvalidOperationException(table + ": _bundleOffers holds an empty entry");
        const std::string where = table + ": " + offer->Id();
        // Inserting a known id reports false, so a list of a, b, a throws at its third entry.
        if (!ids.insert(offer->Id()).second)
            throw engine::InvalidOperationException(where + ": _bundleOffers: the offer is listed twice");
        if (!HasAnyReward(*offer))
            throw engine::InvalidOperationException(where + ": reward: the offer has no reward");
    }
    // The chain links are found by their kind, listed or not.
    for (const BankruptBundleOffer* link : definitions.GetAllOf<BankruptBundleOffer>()) {
        const std::string where = std::string(BankruptBundleOffer::TypeName) + ": " + link->Id();
        // Called only for its exception: a link takes the player's tier when it starts, so a gap
        // in any tier would otherwise surface during play.
        for (PartTier tier : engine::EnumValues<PartTier>()) {
            try {
                link->GetSetting(tier);
            } catch (const engine::InvalidOperationException& error) {
                throw engine::InvalidOperationException(where + ": _settings: " + error.what());
            }
        }
    }
}

}  // namespace game
