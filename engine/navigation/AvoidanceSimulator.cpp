/*
 * Registers the simulator with the current navigation system on enable, if there is one, and
 * unregisters on disable or destruction while `_system` is set.
 */
#include "engine/navigation/AvoidanceSimulator.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

AvoidanceSimulator::~AvoidanceSimulator() {
    if (_system) _system->Unregister(*this);
}

void AvoidanceSimulator::OnEnable() {
    if (NavigationSystem* system = NavigationSystem::TryCurrent()) system->Register(*this);
}

void AvoidanceSimulator::OnDisable() {
    if (_system) _system->Unregister(*this);
}

}  // namespace engine
