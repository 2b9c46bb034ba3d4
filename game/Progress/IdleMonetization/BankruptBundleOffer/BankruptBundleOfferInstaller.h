#pragma once

namespace game {

class FeatureRows;

// How game/Progress/IdleMonetization/BankruptBundleOffer joins the game (FeatureRows.h): the bankrupt
// chain's module among the meta modules.
class BankruptBundleOfferInstaller {
public:
    static void InstallBankruptBundleOffer(const FeatureRows& rows);
};

}  // namespace game
