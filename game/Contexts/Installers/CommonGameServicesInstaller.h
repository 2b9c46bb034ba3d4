#pragma once

#include "engine/di/ContainerBuilder.h"

namespace game {

// The services every scene scope gets its own copy of (enemy bookkeeping, the object pool, the cheat
// service, the rating prompt), registered in the root as scoped rows.
class CommonGameServicesInstaller {
public:
    static void InstallCommonScopedGameServices(engine::ContainerBuilder& builder);
};

}  // namespace game
