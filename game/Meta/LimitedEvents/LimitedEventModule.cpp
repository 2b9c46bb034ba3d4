#include "game/Meta/LimitedEvents/LimitedEventModule.h"

#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

LimitedEventModule::LimitedEventModule(const LimitedEventsConfig& config, engine::Container& resolver,
                                       LazyState<LimitedEventState>& state)
    : MetaModuleBase(state, engine::TypeNameOf<LimitedEventModule>()), _config(config), _resolver(resolver) {}

bool LimitedEventModule::IsUnlocked() {
    return _resolver.Resolve<ILocksResolver>().IsUnlocked(_config.UnlockCondition.get());
}

bool LimitedEventModule::IsUnlocked(std::int32_t& wave) {
    const auto* waves = dynamic_cast<const ByCompletedWavesLock*>(_config.UnlockCondition.get());
    wave = waves ? waves->Wave : 0;
    return IsUnlocked();
}

}  // namespace game
