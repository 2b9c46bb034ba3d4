/*
 * Holds one process-wide set of type descriptors and finds them by full name, type id or C++ type.
 * A single list owns the descriptors, and three maps point into it. Add checks for conflicts
 * before it changes anything, so a rejected descriptor leaves the registry as it was. Nothing
 * removes a descriptor, which keeps the pointers handed out by the lookups valid.
 */
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Exceptions.h"

namespace game {
namespace {

struct Registry {
    std::vector<std::unique_ptr<TypeDescriptor>> descriptors;
    // `std::less<>` lets a string_view be looked up without building a string.
    std::map<std::string, const TypeDescriptor*, std::less<>> byName;
    std::unordered_map<engine::TypeId, const TypeDescriptor*> byId;
    std::unordered_map<std::type_index, const TypeDescriptor*> byType;
};

// Made on the first call, so registration works even from another file's static initialisers,
// whatever their order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const TypeDescriptor& TypeRegistry::Add(std::unique_ptr<TypeDescriptor> descriptor) {
    if (!descriptor) throw engine::ArgumentNullException("TypeRegistry::Add was given no type");
    Registry& registry = TheRegistry();
    if (auto named = registry.byName.find(descriptor->FullName()); named != registry.byName.end()) {
        // The descriptor passed in is destroyed here; callers must go on with the returned
        // reference.
        if (named->second->Id() == descriptor->Id()) return *named->second;
        throw engine::InvalidOperationException("Two types are named " + descriptor->FullName());
    }
    if (auto known = registry.byId.find(descriptor->Id()); known != registry.byId.end()) {
        throw engine::InvalidOperationException("The type " + known->second->FullName() +
                                                " is registered again as " + descriptor->FullName());
    }
    // Taken before the move below, which leaves `descriptor` empty.
    const TypeDescriptor* added = descriptor.get();
    registry.byName.emplace(added->FullName(), added);
    registry.byId.emplace(added->Id(), added);
    registry.byType.emplace(added->Type(), added);
    registry.descriptors.push_back(std::move(descriptor));
    return *added;
}

const TypeDescriptor* TypeRegistry::Find(std::string_view fullName) {
    const Registry& registry = TheRegistry();
    auto found = registry.byName.find(fullName);
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeDescriptor* TypeRegistry::Find(engine::TypeId id) {
    const Registry& registry = TheRegistry();
    auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second;
}

const TypeDescriptor* TypeRegistry::Find(const std::type_info& type) {
    const Registry& registry = TheRegistry();
    auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : found->second;
}

const TypeDescriptor* TypeRegistry::FindEither(std::string_view fullTypeName, std::string_view typeName) {
    if (const TypeDescriptor* type = Find(fullTypeName)) return type;
    // "Core.Item, Game" has its comma at 9, which leaves "Core.Item"; without a comma `find` gives
    // npos and the whole name is used. The loop then drops spaces that stood before the comma.
    std::string_view bare = typeName.substr(0, typeName.find(','));
    while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
    return Find(bare);
}

std::vector<const TypeDescriptor*> TypeRegistry::All() {
    std::vector<const TypeDescriptor*> all;
    for (const auto& descriptor : TheRegistry().descriptors) all.push_back(descriptor.get());
    return all;
}

}  // namespace game
