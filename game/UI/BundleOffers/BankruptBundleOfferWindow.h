/*
 * Binds the generic offer window to the bankrupt module, offer and parameter types. The shared
 * work stays in the base template, and the two protected overrides add this window's own texts and
 * countdown.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/UI/BundleOffers/BundleOfferWindowBase.h"

namespace game {

class BankruptBundleOfferWindow;

// Adds no data; it gives this window a parameter type of its own, built through the base's
// constructors.
struct BankruptBundleOfferParameters : public BundleOfferParameters<BankruptBundleOffer> {
    using BundleOfferParameters::BundleOfferParameters;
};

// The window of a bankrupt chain link: its coins, its profit, its price and the time left of the link's
// lifetime, which it always shows.
class BankruptBundleOfferWindow
    : public BundleOfferWindowBase<BankruptBundleOfferModule, BankruptBundleOffer, BankruptBundleOfferWindow,
                                   BankruptBundleOfferParameters> {
public:
    static constexpr std::string_view TypeName = "BankruptBundleOfferWindow";
    using Base = BundleOfferWindowBase<BankruptBundleOfferModule, BankruptBundleOffer,
                                       BankruptBundleOfferWindow, BankruptBundleOfferParameters>;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _rewardCount;
    engine::Ref<engine::Text> _profit;
    // Pattern in which {0} takes the formatted coin count; the default shows the count alone.
    std::string _rewardFormat = "{0}";
    // Localization key of the profit pattern, not the pattern itself. While it is empty the profit
    // text is left untouched.
    std::string _profitFormat;

    // Empty on purpose of the override: a language change rewrites nothing here, as the texts are
    // localized in Setup.
    void OnLanguageChanged(const LocalizationChanged&) override {}

    template <class V>
    void Visit(V& v) {
        // The base's fields are visited too, ahead of this window's own.
        Base::Visit(v);
        v("_title", _title);
        v("_rewardCount", _rewardCount);
        v("_profit", _profit);
        v("_rewardFormat", _rewardFormat);
        v("_profitFormat", _profitFormat);
    }

protected:
    void Setup(const ByRealShopData& shopData) override;
    void UpdateTimer() override;
};

}  // namespace game
