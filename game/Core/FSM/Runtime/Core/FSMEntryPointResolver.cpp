/*
 * Turns a graph's records into linked, ordered nodes in two passes. Add files each node under its
 * Id as it is built, and Link runs once after the last, because a connection may name a node that
 * comes later in the graph. The cache holds plain pointers; ownership lies with the entry point.
 */
#include "game/Core/FSM/Runtime/Core/FSMEntryPointResolver.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/FSM/Runtime/Abstractions/IFSMOrdered.h"

namespace game {

namespace {

bool IsThrough(const FSMEntity* entity) {
    return entity && entity->EntityKind() == FSMEntity::Kind::ThroughTransition;
}

// A null entity also counts 0, since dynamic_cast of null yields null.
int OrderOf(const FSMEntity* entity) {
    const auto* ordered = dynamic_cast<const IFSMOrdered*>(entity);
    return ordered ? ordered->Order() : 0;
}

// Whether `a` goes before `b`.
bool Before(const FSMEntity* a, const FSMEntity* b) {
    const bool throughA = IsThrough(a);
    const bool throughB = IsThrough(b);
    // Kind outweighs order: a through transition of order -5 goes before a state of order 10.
    if (throughA != throughB) return throughA;
    return OrderOf(a) > OrderOf(b);
}

std::string GraphName(const FSMDataObject& data) {
    return data.Id().empty() ? std::string("(unnamed)") : data.Id();
}

}  // namespace

// Returns the entry rather than the node, so an unknown Id (null) differs from a known Id whose
// node is null. The pointer holds only until the cache next grows.
const std::pair<std::int32_t, FSMEntity*>* FSMEntryPointResolverBase::Find(const Cache& cache,
                                                                           std::int32_t id) {
    for (const auto& entry : cache) {
        if (entry.first == id) return &entry;
    }
    return nullptr;
}

void FSMEntryPointResolverBase::Add(Cache& cache, const FSMDataObject& data, const FSMNodeLinkData& node,
                                    FSMEntity* entity) {
    if (Find(cache, node.Id)) {
        throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        std::to_string(node.Id) + " (state graph " + GraphName(data) + ")");
    }
    cache.emplace_back(node.Id, entity);
}

void FSMEntryPointResolverBase::Link(const Cache& cache, const FSMDataObject& data) {
    // Every node was filed under its own Id, in graph order.
    for (std::size_t n = 0; n < data.Nodes.size(); ++n) {
        const FSMNodeLinkData& node = data.Nodes[n];
        // Position n matches because Add appends one entry for each node, null ones included;
        // leaving one out would shift all later nodes.
        FSMEntity* entity = cache[n].second;
        if (!entity) continue;
        FSMEntity::Links& next = entity->next;
        for (const std::int32_t id : node.Connections) {
            const auto* found = Find(cache, id);
            if (!found) {
                throw engine::KeyNotFoundException("The given key '" + std::to_string(id) +
                                                   "' was not present in the dictionary (state graph " +
                                                   GraphName(data) + ", node " + std::to_string(node.Id) +
                                                   ")");
            }
            // May append null when the target's record built no node; FSM::Update passes over such
            // candidates.
            next.push_back(found->second);
        }
        // A stable insertion sort: the lists are short, and it needs no buffer.
        for (std::size_t i = 1; i < next.size(); ++i) {
            FSMEntity* moved = next[i];
            std::size_t j = i;
            // Strict comparison stops at equals, which keeps connection order. For state 0,
            // trigger 1, trigger 5 the list becomes trigger 1, state 0, trigger 5, then trigger 5,
            // trigger 1, state 0.
            for (; j > 0 && Before(moved, next[j - 1]); --j) next[j] = next[j - 1];
            next[j] = moved;
        }
    }
}

// Throws the same type that Resolve catches, with the original message in front.
void FSMEntryPointResolverBase::RethrowNamingGraph(const FSMDataObject& data, const FSMNodeLinkData& node,
                                                   const std::exception& error) {
    throw engine::ArgumentOutOfRangeException(std::string(error.what()) + " (state graph " + GraphName(data) +
                                              ", node " + std::to_string(node.Id) + ")");
}

}  // namespace game
