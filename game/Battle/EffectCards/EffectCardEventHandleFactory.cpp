/*
 * Picks the effect-card handler for the current level mode and looks it up in the container,
 * creating nothing itself.
 */
#include "game/Battle/EffectCards/EffectCardEventHandleFactory.h"

#include "engine/di/Container.h"
#include "game/Battle/EffectCards/IEffectCardService.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"
#include "game/Battle/EffectCards/WorldBossEffectCardEventHandler.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

EffectCardEventHandleFactory::EffectCardEventHandleFactory(engine::Container& resolver,
                                                           IdleLevelDataHolder& levelDataHolder)
    : _resolver(resolver), _levelDataHolder(levelDataHolder) {}

IEffectCardEventHandler* EffectCardEventHandleFactory::Create() {
    // The mode is read on every call, so the factory may be built before the mode is set.
    switch (_levelDataHolder.Mode) {
        case LevelMode::WorldBoss:
            return _resolver.TryResolve<WorldBossEffectCardEventHandler>();
        case LevelMode::Hard:
            return _resolver.TryResolve<HardModeEffectCardEventHandler>();
        // A new mode gets no handler until it has its own case here.
        default:
            return nullptr;
    }
}

}  // namespace game
