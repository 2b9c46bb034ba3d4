/*
 * Looks the property name up once, during static initialisation, so that each tick writes the
 * clock by number.
 */
#include "game/Utils/ShaderTimeUpdater.h"

#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace game {

const int ShaderTimeUpdater::UnscaledTime = engine::Shader::PropertyToID("_UnscaledTime");

void ShaderTimeUpdater::Tick() {
    engine::Shader::SetGlobalFloat(UnscaledTime, static_cast<float>(engine::Time::UnscaledTime()));
}

}  // namespace game
