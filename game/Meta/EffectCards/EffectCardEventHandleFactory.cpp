/*
 * Chooses the effect card event handler that fits the current level mode and resolves it from the
 * container. Modes other than world boss and hard have no handler.
 */
#include "game/Meta/EffectCards/EffectCardEventHandleFactory.h"

#include "engine/di/Container.h"
#include "game/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Meta/EffectCards/IEffectCardService.h"
#include "game/Meta/EffectCards/WorldBossEffectCardEventHandler.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"

namespace game {

EffectCardEventHandleFactory::EffectCardEventHandleFactory(engine::Container& resolver,
                                                           IdleLevelDataHolder& levelDataHolder)
    : _resolver(resolver), _levelDataHolder(levelDataHolder) {}

// Reads the mode at each call. The result may be null, either from the default case or when the
// container has no such handler, so callers must check it.
IEffectCardEventHandler* EffectCardEventHandleFactory::Create() {
    switch (_levelDataHolder.Mode) {
        case LevelMode::WorldBoss:
            return _resolver.TryResolve<WorldBossEffectCardEventHandler>();
        case LevelMode::Hard:
            return _resolver.TryResolve<HardModeEffectCardEventHandler>();
        default:
            return nullptr;
    }
}

}  // namespace game
