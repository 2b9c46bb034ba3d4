/*
 * Checks the stored shadow mode when the component wakes, so that later readers get a defined one.
 */
#include "game/Core/KovraRender/Runtime/Components/KovraRenderLightCamera.h"

#include "engine/core/Log.h"

namespace game {

void KovraRenderLightCamera::Awake() {
    if (IsDefined(overrideShadowsMode)) return;
    // Logged before the reset, while the bad number is still there.
    engine::Log::Error(Name() + " (" + std::string(TypeName) + "): the field overrideShadowsMode holds " +
                       std::to_string(static_cast<std::int32_t>(overrideShadowsMode)) +
                       ", which is no ShadowsMode; Off is used");
    overrideShadowsMode = ShadowsMode::Off;
}

}  // namespace game
