/*
 * Registers the bankrupt offer module, together with its saved state, among the meta modules.
 */
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModule.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BankruptBundleOfferInstaller::InstallBankruptBundleOffer(const FeatureRows& rows) {
    // The callback captures nothing, so it does not depend on this call's locals whenever the rows
    // run it.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<BankruptBundleOfferModuleState,
                                                                 BankruptBundleOfferModule>(builder);
    });
}

}  // namespace game
