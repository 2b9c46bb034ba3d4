/*
 * Writes a graph to a document as its name alone and, on reading, asks the current navigation
 * system for the graph of that name, so references loaded through one system under one name share
 * a single graph object.
 */
#include "engine/navigation/NavGraphAsset.h"

#include "engine/core/Exceptions.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

std::string SerializedAs<NavGraphAsset>::Save(const NavGraphAsset& asset, const SerializationContext&) {
    return asset.graph ? asset.graph->Name() : std::string();
}

void SerializedAs<NavGraphAsset>::Load(const std::string& name, NavGraphAsset& asset,
                                       const SerializationContext&) {
    NavigationSystem* system = NavigationSystem::TryCurrent();
    if (!system) {
        throw InvalidOperationException("The navigation graph \"" + name +
                                        "\" needs a navigation system to load");
    }
    asset.graph = system->LoadGraph(name);
}

}  // namespace engine
