#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"

namespace game {

// The entry point of the meta scene. The hub's start-up pop-ups join here as they are built; until then
// a visit of the hub starts nothing of its own.
class MetaSceneStarter final : public engine::IAsyncStartEntry {
public:
    engine::Task<void> StartAsync(engine::CancellationToken token) override;
};

}  // namespace game
