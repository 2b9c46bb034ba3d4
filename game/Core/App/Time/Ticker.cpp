#include "game/Core/App/Time/Ticker.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

void Ticker::Start() {
    _wrappers = _objectResolver.ResolveAll<ITickableWrapper>();
}

void Ticker::Tick() {
    // By index: a module's Tick may start the Ticker again, which replaces the list.
    for (std::size_t i = 0; i < _wrappers.size(); ++i) {
        try {
            _wrappers[i]->Tick();
        } catch (const std::exception& e) {
            // One failing module must not stop the clocks of the others (nor the day's resets).
            engine::Log::Exception(e);
        }
    }
}

}  // namespace game
