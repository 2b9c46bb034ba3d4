/*
 * Answers queries about one talent graph and checks it when its references are linked. Lookups by
 * id and for the start node scan AllNodes directly, while the child and faction queries go through
 * ConnectedData, which walks the parent chains once and keeps the result in _connected. That cache
 * holds raw pointers to nodes owned by AllNodes, so Refresh and LinkReferences drop it; code that
 * edits AllNodes or a node's Parents directly leaves it stale until one of them runs.
 */
#include "game/Data/TreeProgression/TreeAbilities.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>

#include "engine/core/Exceptions.h"

namespace game {

const TreeAbilityData* TreeAbilities::GetFirstNode() const {
    for (const TreeAbilityNodeLinkData& link : AllNodes)
        if (link.Data && link.Data->IsStartNode) return link.Data.get();
    return nullptr;
}

// A link without data has the id -1, so asking for -1 can match it and give null.
const TreeAbilityData* TreeAbilities::GetNodeById(std::int32_t id) const {
    for (const TreeAbilityNodeLinkData& link : AllNodes)
        if (link.ID() == id) return link.Data.get();
    return nullptr;
}

// Follows the first parent only. With node 7 under [3, 9] and node 3 under [0], the walk goes from
// 7 to 3 and returns true without looking at 9.
bool TreeAbilities::CheckParentExists(const TreeAbilityData& node) const {
    std::set<const TreeAbilityData*> visited;
    const TreeAbilityData* current = &node;
    while (true) {
        if (current->Parents.empty()) return false;
        if (current->Parents.size() == 1 && current->Parents.front() == 0) return true;
        // A node met twice means the chain loops; without this set the walk would never end.
        if (!visited.insert(current).second) return false;
        const TreeAbilityData* parent = GetNodeById(current->Parents.front());
        if (!parent) return false;
        current = parent;
    }
}

const std::vector<const TreeAbilityData*>& TreeAbilities::ConnectedData() const {
    if (!_connected) {
        // Emplaced before filling, so a graph without connected nodes is cached as an empty list
        // and not walked again.
        _connected.emplace();
        for (const TreeAbilityNodeLinkData& link : AllNodes)
            if (link.Data && CheckParentExists(*link.Data)) _connected->push_back(link.Data.get());
    }
    return *_connected;
}

// Matches every entry of Parents, not just the first, so a connected node under [3, 9] is a child
// of both.
std::vector<const TreeAbilityData*> TreeAbilities::GetNodeChildren(std::int32_t id) const {
    std::vector<const TreeAbilityData*> children;
    for (const TreeAbilityData* node : ConnectedData())
        if (std::find(node->Parents.begin(), node->Parents.end(), id) != node->Parents.end())
            children.push_back(node);
    return children;
}

std::vector<const TreeAbilityData*> TreeAbilities::GetAllUsedConfigByUnitType(Faction faction) const {
    std::vector<const TreeAbilityData*> nodes;
    for (const TreeAbilityData* node : ConnectedData())
        if (node->UnitType == faction) nodes.push_back(node);
    return nodes;
}

std::int32_t TreeAbilities::NewId() {
    if (_usedId.empty()) return 1;
    // Continues above the highest used id: [1, 2, 5] gives 6, and gaps stay unfilled.
    std::int32_t id = *std::max_element(_usedId.begin(), _usedId.end()) + 1;
    while (std::find(_usedId.begin(), _usedId.end(), id) != _usedId.end()) ++id;
    _usedId.push_back(id);
    return id;
}

void TreeAbilities::Refresh(const std::vector<TreeAbilityNodeLinkData>& links) {
    AllNodes = links;
    _usedId.clear();
    for (const TreeAbilityNodeLinkData& link : AllNodes) _usedId.push_back(link.ID());
    _connected.reset();
}

void TreeAbilities::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner = std::string(TypeName) + " " + AssetName();
    auto fail = [&](const std::string& field, const std::string& what) {
        throw engine::InvalidOperationException(owner + ": the field " + field + " " + what);
    };
    std::set<std::int32_t> ids;
    std::size_t startNodes = 0;
    for (std::size_t i = 0; i < AllNodes.size(); ++i) {
        const std::string field = "AllNodes[" + std::to_string(i) + "].Data";
        TreeAbilityData* node = AllNodes[i].Data.get();
        // The checks below dereference the node, so an empty link has to fail first; fail always
        // throws.
        if (!node) fail(field, "holds no node");
        if (!dynamic_cast<RegularAbilityData*>(node) && !dynamic_cast<EnemyAbilityData*>(node))
            fail(field, "is neither a regular nor an enemy node");
        if (node->ID == 0 || node->ID == NodeData::UnsetId) fail(field + ".ID", "is not a node id");
        if (!ids.insert(node->ID).second)
            fail(field + ".ID", "uses the id " + std::to_string(node->ID) + " a second time");
        if (node->MaxLevel < 1) fail(field + ".MaxLevel", "is below 1");
        // MaxLevel is at least 1 here, so the cast cannot wrap. Surplus prices pass, but each
        // still has to name a resource.
        if (node->PriceForEachLvl.price.size() < static_cast<std::size_t>(node->MaxLevel))
            fail(field + ".PriceForEachLvl",
                 "holds fewer prices than MaxLevel " + std::to_string(node->MaxLevel));
        for (std::size_t p = 0; p < node->PriceForEachLvl.price.size(); ++p)
            if (!node->PriceForEachLvl.price[p].res.TryGet())
                fail(field + ".PriceForEachLvl[" + std::to_string(p) + "].res", "names no resource");
        for (std::size_t e = 0; e < node->Effect.size(); ++e)
            node->Effect[e].BoosterEffectData.Link(
                definitions, owner, field + ".Effect[" + std::to_string(e) + "].BoosterEffectData");
        // A 0 at any position counts, so [3, 0] is refused on an ordinary node.
        const bool listsRoot =
            std::find(node->Parents.begin(), node->Parents.end(), 0) != node->Parents.end();
        if (node->IsStartNode) {
            ++startNodes;
            if (node->Parents != std::vector<std::int32_t>{0})
                fail(field + ".Parents", "of the start node is not [0]");
        } else if (listsRoot) {
            fail(field + ".Parents", "lists the root but the node is not the start node");
        }
    }
    if (startNodes == 0) fail("AllNodes", "has no start node (IsStartNode)");
    if (startNodes > 1) fail("AllNodes", "has more than one start node (IsStartNode)");
    if (!ResetPrice.res.TryGet()) fail("ResetPrice.res", "names no resource");
    _connected.reset();
}

}  // namespace game
