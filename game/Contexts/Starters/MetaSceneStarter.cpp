#include "game/Contexts/Starters/MetaSceneStarter.h"

#include "engine/core/Log.h"

namespace game {

engine::Task<void> MetaSceneStarter::StartAsync(engine::CancellationToken) {
    engine::Log::Info("Meta: the hub is open");
    co_return;
}

}  // namespace game
