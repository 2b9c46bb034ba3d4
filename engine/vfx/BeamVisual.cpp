/*
 * Derives the beam's world-space ends from its object's position, forward and length.
 */
#include "engine/vfx/BeamVisual.h"

#include "engine/scene/Transform.h"

namespace engine {

Vector3 BeamVisual::StartPoint() const {
    return GetTransform().Position();
}

Vector3 BeamVisual::EndPoint() const {
    return GetTransform().Position() + GetTransform().Forward() * _length;
}

}  // namespace engine
