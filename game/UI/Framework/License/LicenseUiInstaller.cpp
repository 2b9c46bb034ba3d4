/*
 * Registers the consent window as a component type and the contact configuration it reads as a
 * record type, both on the caller's registry.
 */
#include "game/UI/Framework/License/LicenseUiInstaller.h"

#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LicenseUiInstaller::RegisterLicenseUiTypes(FeatureTypes& types) {
    types.Component<LicenseAgreementWindow>();
    types.Record<CompanyContactInfoConfig>();
}

}  // namespace game
