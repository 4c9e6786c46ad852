/*
 * Feeds scaled and real frame times to the machine and shuts it down.
 */
#include "engine/app/ProcedureComponent.h"

#include "engine/time/Time.h"

namespace engine {

void ProcedureComponent::Update() { fsm_.Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void ProcedureComponent::OnDestroy() { fsm_.Shutdown(); }

}  // namespace engine
