/*
 * Connects the effect-card feature to the game through two static entry points: one puts its
 * services into dependency-injection scopes, the other announces its data and component types. The
 * scope chosen for a service sets how long its state lives: the run record outlasts a battle
 * scene, while handlers and appliers belong to the scene's scope. The lambdas are handed to the
 * rows, and the check of the configuration waits for a built container.
 */
#include "game/UI/EffectCards/EffectCardsInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Battle/EffectCards/EffectCardBattleRunData.h"
#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/EffectCardEventHandleFactory.h"
#include "game/Battle/EffectCards/EffectCardEvents.h"
#include "game/Battle/EffectCards/EffectCardService.h"
#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Battle/EffectCards/FlavorText.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEnemyEffectsProvider.h"
#include "game/Battle/EffectCards/WorldBossEffectCardEventHandler.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/UI/EffectCards/DualEffectCardView.h"
#include "game/UI/EffectCards/HardMode/HardModeEffectCardApplier.h"
#include "game/UI/EffectCards/HardMode/UIBossChallengeHudWidget.h"
#include "game/UI/EffectCards/SimpleRewardView.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossEffectCardApplier.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EffectCardsInstaller::InstallEffectCards(const FeatureRows& rows) {
    // A broken hard-mode configuration fails the start, named, rather than the first hard run.
    rows.Root([](engine::ContainerBuilder& builder) {
        // The check needs resolved objects, so it is put off to a build callback instead of
        // running while registrations are still being collected.
        builder.RegisterBuildCallback([](engine::Container& c) {
            const auto* config = c.TryResolve<HardModeConfig>();
            // Content without a hard-mode configuration still starts;
            // HardModeEffectCardApplier::Config throws later, when a choice needs it.
            if (!config) return;
            auto* assets = c.TryResolve<engine::AssetRegistry>();
            config->Validate([assets](std::string_view name) {
                // A template called "Foo" is looked for as "Templates/Foo.json". With no asset
                // registry in the container the answer is true for each name, so the files are
                // then left unchecked.
                return assets == nullptr || assets->Exists("Templates/" + std::string(name) + ".json");
            });
        });
    });
    // The run's card record lasts across the run's chapter scenes.
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        // Holds the excluded cards and the applied-card counters, which must carry over from one
        // battle scene to the next; a scoped registration in the scene would start them again from
        // nothing.
        builder.Register<EffectCardBattleRunData>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<EffectCardEventHandleFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<EffectCardService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
    rows.BattleScene<WorldBoss>([](engine::ContainerBuilder& builder) {
        // Started by the service in the world-boss mode, not by the container.
        builder.Register<WorldBossEffectCardEventHandler>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<WorldBossEffectCardApplier>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
    rows.BattleScene<HardMode>([](engine::ContainerBuilder& builder) {
        // Started by the service in hard mode only, not by the container.
        builder.Register<HardModeEffectCardEventHandler>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<HardModeEffectCardApplier>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        // Offered by its interface alone, so consumers ask for IEnemyEffectsProvider and do not
        // depend on this class.
        builder.Register<HardModeEnemyEffectsProvider>(engine::Lifespan::Scoped).As<IEnemyEffectsProvider>();
    });
}

// Types are grouped by kind: HardModeConfig is a record here, the same type the root callback
// resolves and validates.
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
