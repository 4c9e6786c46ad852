/*
 * Empties the pool's queue every frame and shuts the pool down on destruction.
 */
#include "engine/app/EventComponent.h"

namespace engine {

void EventComponent::Update() { pool_.Update(); }

void EventComponent::OnDestroy() { pool_.Shutdown(); }

}  // namespace engine
