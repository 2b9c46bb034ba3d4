#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// A new core, running in the current tween system. Throws InvalidOperationException when none exists.
std::shared_ptr<TweenCore> NewTweenCore(TweenKind kind);

// A tween of `duration` seconds driven by `driver`, tagged with `target`.
Tween MakeTween(std::unique_ptr<TweenDriver> driver, float duration, const void* target);

}  // namespace engine::detail
