#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Shop/ShopPaymentKinds.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

// A bankrupt link's figures for one part tier.
struct BankruptBundleOfferSettingsPerTier {
    PartTier Tier = PartTier::Tier1;
    SerializedTime Lifetime;
    SerializedTime Cooldown;
    float GoldMultiplier = 1;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Lifetime", Lifetime);
        v("Cooldown", Cooldown);
        v("GoldMultiplier", GoldMultiplier);
    }
};

// One link of the chain offered when the player runs short of coins; its pop-ups show anywhere.
class BankruptBundleOffer final : public BundleOfferBase, public IChainBundleOffer, public IWithOldPrice {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.BankruptBundleOffer";

    std::int32_t _indexInChain = 1;
    float _profit = 0;
    std::vector<BankruptBundleOfferSettingsPerTier> _settings;

    UiWindowShowType Placement() const override { return UiWindowShowType::Anywhere; }
    std::int32_t IndexInChain() const override { return _indexInChain; }
    float Profit() const override { return _profit; }
    // The first settings entry of the tier. Throws InvalidOperationException "No settings for tier
    // '<tier>'" when there is none.
    const BankruptBundleOfferSettingsPerTier& GetSetting(PartTier tier) const;
    const BankruptBundleOfferSettingsPerTier& operator[](PartTier tier) const { return GetSetting(tier); }

    template <class V>
    void Visit(V& v) {
        BundleOfferBase::Visit(v);
        v("_indexInChain", _indexInChain);
        v("Profit", _profit);
        v("_settings", _settings);
    }
};

}  // namespace game
