/*
 * Registers the agent with the current navigation system on enable, if there is one, and
 * unregisters on disable or destruction while `_system` is set.
 */
#include "engine/navigation/AvoidanceAgent.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

AvoidanceAgent::~AvoidanceAgent() {
    if (_system) _system->Unregister(*this);
}

void AvoidanceAgent::OnEnable() {
    if (NavigationSystem* system = NavigationSystem::TryCurrent()) system->Register(*this);
}

void AvoidanceAgent::OnDisable() {
    if (_system) _system->Unregister(*this);
}

}  // namespace engine
