#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The engine's spatial types for headers that hold them but compute nothing with them: the vectors
// whole, the quaternion and the matrix declared only. engine/math/Math.h completes them and adds the
// conventions and the scalar helpers; its glm headers (the quaternion's pull in every matrix type)
// cost a source several times these.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

}  // namespace engine
