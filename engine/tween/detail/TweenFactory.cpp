#include "engine/tween/detail/TweenFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/tween/TweenSystem.h"

namespace engine::detail {

std::shared_ptr<TweenCore> NewTweenCore(TweenKind kind) {
    TweenSystem* system = TweenSystem::TryCurrent();
    if (!system) throw InvalidOperationException("Tweens need a running engine: no tween system exists.");
    // Tweens are made by the dozen each second (floating numbers, pulses): their shared state is
    // kept on the free lists of the main thread.
    auto core = std::allocate_shared<TweenCore>(FramePoolAllocator<TweenCore>(), kind);
    system->Add(core);
    return core;
}

Tween MakeTween(std::unique_ptr<TweenDriver> driver, float duration, const void* target) {
    auto core = NewTweenCore(TweenKind::Tweener);
    core->duration = std::isnan(duration) ? 0.0 : std::max(0.0f, duration);
    core->driver = std::move(driver);
    core->target = target;
    return Tween(std::move(core));
}

}  // namespace engine::detail
