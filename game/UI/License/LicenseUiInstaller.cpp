/*
 * Registers the licence agreement window as a component type and the company contact configuration
 * as a record type with the shared feature types.
 */
#include "game/UI/License/LicenseUiInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/UI/License/LicenseAgreementWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LicenseUiInstaller::RegisterLicenseUiTypes(FeatureTypes& types) {
    types.Component<LicenseAgreementWindow>();
    types.Record<CompanyContactInfoConfig>();
}

}  // namespace game
