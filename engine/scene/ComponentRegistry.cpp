/*
 * Keeps one process-wide map from component names to type records, which Register fills and the
 * look-ups read; it holds pointers, so a registered record must outlive every use of the map.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on first use, so that registrations from static initialisers of any file find it ready.
std::map<std::string, ComponentType*, std::less<>>& Types() {
    // The transparent comparator lets Find search with a string_view without building a
    // std::string.
    static std::map<std::string, ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

void ComponentRegistry::Register(ComponentType& type) {
    auto [it, added] = Types().emplace(type.name, &type);
    // emplace leaves an existing entry alone, so the same record passes again while a different
    // one is refused.
    if (!added && it->second != &type) {
        Log::Error("Component name '" + type.name + "' is taken by " + DemangledTypeName(*it->second->type) +
                   "; " + DemangledTypeName(*type.type) + " is not registered");
        return;
    }
    type.registered = true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

}  // namespace engine
