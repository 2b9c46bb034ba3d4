/*
 * Adds the listed graphs to the navigation system on enabling and remembers exactly those, so that
 * disabling takes out the same ones even when the list was replaced in between.
 */
#include "engine/navigation/NavigationGraphs.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

void NavigationGraphs::OnEnable() {
    NavigationSystem* system = NavigationSystem::TryCurrent();
    if (!system) return;
    for (const NavGraphAsset& asset : _graphs) {
        if (!asset.graph) continue;
        system->AddGraph(asset.graph);
        _inUse.push_back(asset.graph);
    }
}

void NavigationGraphs::OnDisable() {
    NavigationSystem* system = NavigationSystem::TryCurrent();
    for (const auto& graph : _inUse) {
        if (system) system->RemoveGraph(*graph);
    }
    _inUse.clear();
}

}  // namespace engine
