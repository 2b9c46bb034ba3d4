#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/Core/FSM/Runtime/Abstractions/FSMEntryPointState.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMStateResolver.h"
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"

namespace game {

// The owner-independent steps of building a graph.
class FSMEntryPointResolverBase {
protected:
    // The nodes built so far by Id, in graph order. Kept from build to build (cleared, not freed), so
    // that a warm build takes nothing from the heap; graphs are small, so it is searched in order.
    using Cache = std::vector<std::pair<std::int32_t, FSMEntity*>>;

    // Files `entity` under the node's Id. Throws ArgumentException naming the graph and the Id when
    // the Id is taken.
    static void Add(Cache& cache, const FSMDataObject& data, const FSMNodeLinkData& node, FSMEntity* entity);
    // Links every node along its connections, then orders each node's list: through transitions
    // first, then by order, highest first, equal keys in connection order. Throws KeyNotFoundException
    // naming the graph and the Id for a connection to an Id no node has.
    static void Link(const Cache& cache, const FSMDataObject& data);
    // The resolver's error for a record it does not map, with the graph and node named.
    [[noreturn]] static void RethrowNamingGraph(const FSMDataObject& data, const FSMNodeLinkData& node,
                                                const std::exception& error);

private:
    // The entry of `id`, or null.
    static const std::pair<std::int32_t, FSMEntity*>* Find(const Cache& cache, std::int32_t id);
};

// Builds the nodes of one graph for an owner of type T: each build makes new nodes, owned by the
// returned entry point, whose entry nodes keep the graph's node order. Main thread only; builds never
// interleave.
template <class T>
class FSMEntryPointResolver : private FSMEntryPointResolverBase {
public:
    static std::unique_ptr<FSMEntryPointState> Resolve(T& owner, const FSMDataObject& data,
                                                       IFSMStateResolver<T>& resolver) {
        Cache& cache = _cache;
        cache.clear();
        auto entryPoint = std::make_unique<FSMEntryPointState>();
        for (const FSMNodeLinkData& node : data.Nodes) {
            std::unique_ptr<FSMEntity> entity;
            try {
                entity = resolver.Resolve(owner, node.Data.get());
            } catch (const engine::ArgumentOutOfRangeException& error) {
                RethrowNamingGraph(data, node, error);
            }
            FSMEntity* raw = entity.get();
            Add(cache, data, node, raw);
            if (entity) entryPoint->Own(std::move(entity));
            if (node.IsEntry) entryPoint->AddEntry(raw);
        }
        Link(cache, data);
        // The pointers would dangle once the machine goes.
        cache.clear();
        return entryPoint;
    }

private:
    static inline Cache _cache;
};

}  // namespace game
