/*
 * Turns one random angle into a ground direction with y = 0; a quarter turn gives about (0, 0, 1).
 */
#include "game/Utils/VectorUtils.h"

#include "engine/math/Vectors.h"
#include "engine/random/Random.h"

namespace game {

engine::Vector3 VectorUtils::GetRandomDirection() {
    const float angle = engine::Random::Range(0.0f, engine::kPi * 2.0f);
    // Cosine and sine already give length 1, so normalising only removes rounding error.
    return engine::Normalized(engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)));
}

}  // namespace game
