/*
 * Adds the console's pieces to the container scopes through the rows it is given. The root row
 * registers the console, its variables and the global command set in all builds; only the
 * on-screen panel depends on a development build. The other rows bind the cheat service and the
 * command sets of the two scenes, which take the root's console and variables as dependencies.
 */
#include "game/Cheats/CheatsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/Cheats/CheatService.h"
#include "game/Cheats/CheatServiceMock.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Cheats/Console/DevConsolePanel.h"
#include "game/Cheats/CoreLunarConsoleCheats.h"
#include "game/Cheats/GlobalLunarConsoleCheats.h"
#include "game/Cheats/MetaLunarConsoleCheats.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void CheatsInstaller::InstallCheats(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<DevConsole>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<CheatsVariables>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<GlobalLunarConsoleCheats>(engine::Lifespan::Singleton).AsInterfaces();
        // A development build shows the console on its key; it lives as long as the root.
        builder.RegisterBuildCallback([](engine::Container& container) {
            // Checked in the build callback because the application object has to be resolved from
            // a finished container.
            if (!container.Resolve<engine::Application>().IsDevelopmentBuild()) return;
            engine::SceneObject& holder = engine::SceneObject::Create("DevConsole");
            engine::DontDestroyOnLoad(holder);
            // The component is created by the scene object, not by the container, so its
            // dependencies are handed over afterwards; until then Toggle does nothing.
            container.Inject(holder.AddComponent<DevConsolePanel>());
        });
    });
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        // Read when this row's function runs, so a later change of the flag does not alter a
        // binding already made.
        if (UseWorkingService) {
            builder.Register<CheatService>(engine::Lifespan::Scoped).AsInterfaces();
        } else {
            builder.Register<CheatServiceMock>(engine::Lifespan::Scoped).AsInterfaces();
        }
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<MetaLunarConsoleCheats>(engine::Lifespan::Scoped).AsInterfaces();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<CoreLunarConsoleCheats>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

}  // namespace game
