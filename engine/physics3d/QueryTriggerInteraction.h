#pragma once

namespace engine {

// Whether a query sees trigger colliders: per the world's setting, always or never.
enum class QueryTriggerInteraction { UseGlobal, Collide, Ignore };

}  // namespace engine
