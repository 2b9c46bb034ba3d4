#include "game/Contexts/Installers/GameTypes.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Localization/AvailableLanguagesConfig.h"
#include "game/Core/ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "game/Core/ResourceSystem/Bundles/ScenesPerTierConfig.h"
#include "game/Core/ResourceSystem/EngineAssetTypes.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/UI/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/SceneLoading/LoadingPhrasesConfig.h"

namespace game {

void GameTypes::Register() {
    EngineAssetTypes::Register();
    // Single data assets.
    RegisterDefinitionType<LoaderAnimationConfig>();
    RegisterDefinitionType<LoadingPhrasesConfig>();
    RegisterDefinitionType<CompanyContactInfoConfig>();
    RegisterDefinitionType<AvailableLanguagesConfig>();
    RegisterDefinitionType<BundlesConfig>();
    RegisterDefinitionType<ScenesPerTierConfig>();
    // Tables.
    RegisterDefinitionType<EnemyProgressionConfig>();
    RegisterDefinitionType<ImpulseSkillUpgradesConfig>();
    RegisterDefinitionType<HealSkillUpgradesConfig>();
}

}  // namespace game
