#include "game/Meta/EffectCards/EffectCardEventHandleFactory.h"

#include "engine/di/Container.h"
#include "game/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Meta/EffectCards/IEffectCardService.h"
#include "game/Meta/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"

namespace game {

EffectCardEventHandleFactory::EffectCardEventHandleFactory(engine::Container& resolver,
                                                           IdleLevelDataHolder& levelDataHolder)
    : _resolver(resolver), _levelDataHolder(levelDataHolder) {}

IEffectCardEventHandler* EffectCardEventHandleFactory::Create() {
    switch (_levelDataHolder.Mode) {
        case LevelMode::Hard:
            return &_resolver.Resolve<HardModeEffectCardEventHandler>();
        default:
            // The world-boss scene registers its own handler; until it exists there is none to make.
            return nullptr;
    }
}

}  // namespace game
