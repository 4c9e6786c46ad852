#pragma once
// Vector and rotation types of the engine, over glm.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // stored w, x, y, z; built with Quat::Identity() or Quat::Euler()
using Matrix4x4 = glm::mat4;

}  // namespace engine
