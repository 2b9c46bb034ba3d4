/*
 * Registers the effect card feature by lifetime: a start-up check at the root, one card record for
 * the battle run, and the service, factory and mode handlers for each battle scene. In a scene,
 * the factory picks the handler by level mode and resolves it by its concrete type, so the mode
 * rows must register the handlers that the factory names. The type list at the end covers the
 * feature's message, records and interface components.
 */
#include "game/Meta/EffectCards/EffectCardsInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Meta/ChallengeModes/WorldBoss/UI/WorldBossBuffsWindow.h"
#include "game/Meta/EffectCards/EffectCardBattleRunData.h"
#include "game/Meta/EffectCards/EffectCardData.h"
#include "game/Meta/EffectCards/EffectCardEventHandleFactory.h"
#include "game/Meta/EffectCards/EffectCardEvents.h"
#include "game/Meta/EffectCards/EffectCardService.h"
#include "game/Meta/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Meta/EffectCards/FlavorText.h"
#include "game/Meta/EffectCards/UI/DualEffectCardView.h"
#include "game/Meta/EffectCards/UI/SimpleRewardView.h"
#include "game/Meta/EffectCards/UI/UIDualEffectCardSelectionWindow.h"
#include "game/Meta/EffectCards/WorldBossEffectCardApplier.h"
#include "game/Meta/EffectCards/WorldBossEffectCardEventHandler.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeEffectCardApplier.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeEnemyEffectsProvider.h"
#include "game/Meta/ProgressionModes/HardMode/UI/UIBossChallengeHudWidget.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EffectCardsInstaller::InstallEffectCards(const FeatureRows& rows) {
    // A broken hard-mode configuration fails the start, named, rather than the first hard run.
    rows.Root([](engine::ContainerBuilder& builder) {
        // Deferred to a build callback because the configuration and the assets can be resolved
        // only once the container exists.
        builder.RegisterBuildCallback([](engine::Container& c) {
            const auto* config = c.TryResolve<HardModeConfig>();
            // Hard mode is optional here: without a configuration there is nothing to check and
            // the start goes on.
            if (!config) return;
            auto* assets = c.TryResolve<engine::AssetRegistry>();
            config->Validate([assets](std::string_view name) {
                // Turns a template name into its asset path, so a name "Ogre" is looked up as
                // "Templates/Ogre.json". Without an asset registry every name counts as present,
                // which leaves the other checks of Validate in force.
                return assets == nullptr || assets->Exists("Templates/" + std::string(name) + ".json");
            });
        });
    });
    // The run's card record lasts across the run's chapter scenes.
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        // A singleton of the run's container, not of a scene, so cards already chosen are still
        // there when the next chapter scene loads.
        builder.Register<EffectCardBattleRunData>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // These two go into every battle scene whatever its mode; the factory returns null where
        // the mode has no handler.
        builder.Register<EffectCardEventHandleFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<EffectCardService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
    rows.BattleScene<WorldBoss>([](engine::ContainerBuilder& builder) {
        // Started by the service in the world-boss mode, not by the container.
        builder.Register<WorldBossEffectCardEventHandler>(engine::Lifespan::Scoped).AsSelf();
        // The applier is also registered under its interfaces, so code can reach it without naming
        // the class, unlike the handler above.
        builder.Register<WorldBossEffectCardApplier>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
    // Same shape as the world-boss row, with an enemy effects provider added. Both handlers must
    // stay registered as themselves, since the factory asks for the concrete classes.
    rows.BattleScene<HardMode>([](engine::ContainerBuilder& builder) {
        // Started by the service in hard mode only, not by the container.
        builder.Register<HardModeEffectCardEventHandler>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<HardModeEffectCardApplier>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        // Registered under the interface alone, so consumers must ask for IEnemyEffectsProvider
        // and not for this class.
        builder.Register<HardModeEnemyEffectsProvider>(engine::Lifespan::Scoped).As<IEnemyEffectsProvider>();
    });
}

// A new message, record or component of this feature needs a line here as well as any container
// registration above; the two lists are kept separately.
void EffectCardsInstaller::RegisterEffectCardsTypes(FeatureTypes& types) {
    types.Message<EffectCardChallengeChoiceEvent>();
    types.Record<EffectCardData>();
    types.Record<EffectCardSourceScriptableObject>();
    types.Record<DualEffectCardSourceScriptableObject>();
    types.Record<FlavorTextScriptableObject>();
    types.Record<HardModeConfig>();
    types.Component<DualEffectCardView>();
    types.Component<UIDualEffectCardSelectionWindow>();
    types.Component<UIBossChallengeHudWidget>();
    types.Component<SimpleRewardView>();
    types.Component<WorldBossBuffsWindow>();
}

}  // namespace game
