#include "game/Contexts/Installers/GameTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Contexts/BootContext.h"
#include "game/Core/Definitions/DefinitionType.h"
#include "game/Core/Localization/AvailableLanguagesConfig.h"
#include "game/Core/ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "game/Core/ResourceSystem/Bundles/ScenesPerTierConfig.h"
#include "game/Core/ResourceSystem/EngineAssetTypes.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/KovraRender/KovraRenderInstaller.h"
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
    // Scene scopes of the content.
    engine::RegisterComponent<BootContext>();
    // Features, in order.
    RegisterKovraRenderTypes();
}

}  // namespace game
