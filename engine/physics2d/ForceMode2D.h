#pragma once

namespace engine {

// Force: spread over the next step (mass * distance / time^2). Impulse: at once (mass * distance / time).
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
