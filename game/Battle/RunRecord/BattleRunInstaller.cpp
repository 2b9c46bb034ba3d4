/*
 * Registers the services that hold a run's progress: experience, run record, viewers and resource
 * intake, each a singleton of the run. The meta scene gets a scoped BattleRunData instead. The
 * resource intake alone is built by a factory, since its concrete class depends on the level mode.
 */
#include "game/Battle/RunRecord/BattleRunInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/detail/Arguments.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/DefaultBattleResourceController.h"
#include "game/Battle/RunRecord/ResourceController/DelayedBattleResourceController.h"
#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BattleRunInstaller::InstallBattleRun(const FeatureRows& rows) {
    rows.BattleRun<Experience>([](engine::ContainerBuilder& builder) {
        // Registered under its own type as well as its interface, because InitialResourceApplier
        // asks for the concrete class.
        builder.Register<IdleExperienceController>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
    });
    // The meta scene keeps a run record of its own, which no battle fills.
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<BattleRunData>(engine::Lifespan::Scoped).AsSelf();
    });
    rows.BattleRun<Viewers>([](engine::ContainerBuilder& builder) {
        builder.Register<ViewersController>(engine::Lifespan::Singleton).AsSelf();
    });
    // Chosen once per run by the mode held when the run starts.
    rows.BattleRun<Resources>([](engine::ContainerBuilder& builder) {
        // The factory hands over a unique_ptr to the interface, and only the interface is
        // registered, so users cannot depend on which of the two controllers they get. A mode
        // change after the controller is built does not replace it.
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& c) -> std::unique_ptr<IBattleResourceController> {
                    if (LevelModeExtensions::GiveResourcesImmediately(c.Resolve<IdleLevelDataHolder>().Mode))
                        return engine::detail::Construct<DefaultBattleResourceController>(c);
                    return engine::detail::Construct<DelayedBattleResourceController>(c);
                })
            .As<IBattleResourceController>();
    });
}

}  // namespace game
