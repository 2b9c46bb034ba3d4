#pragma once

#include <memory>
#include <string>

#include "engine/navigation/NavGraph.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// A navigation graph named by a document. Reading the document loads the graph
// (NavigationSystem::LoadGraph), so a name with no graph fails the document's load naming it.
struct NavGraphAsset {
    std::shared_ptr<const NavGraph> graph;
};

template <>
struct SerializedAs<NavGraphAsset> {
    using Form = std::string;
    static Form Save(const NavGraphAsset& asset, const SerializationContext& context);
    static void Load(const Form& name, NavGraphAsset& asset, const SerializationContext& context);
};

}  // namespace engine
