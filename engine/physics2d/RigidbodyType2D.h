#pragma once

namespace engine {

// How a 2D body moves: by forces and contacts, only as told, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
