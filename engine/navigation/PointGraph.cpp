/*
 * Turns two-way links into one flat edge array grouped by source node, with a table of offsets
 * marking where each group starts. The constructor does this once; Neighbours then only cuts a
 * slice between two offsets, while Nearest scans all nodes.
 */
#include "engine/navigation/PointGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"

namespace engine {

PointGraph::PointGraph(std::string name, std::vector<Vector3> nodes,
                       const std::vector<std::array<int, 2>>& links)
    : NavGraph(std::move(name)), _nodes(std::move(nodes)) {
    const int count = int(_nodes.size());
    std::vector<std::array<int, 2>> directed;
    directed.reserve(links.size() * 2);
    for (const auto& link : links) {
        if (link[0] < 0 || link[0] >= count || link[1] < 0 || link[1] >= count) {
            throw ArgumentOutOfRangeException("The link " + std::to_string(link[0]) + "-" +
                                              std::to_string(link[1]) + " names a node outside 0 to " +
                                              std::to_string(count - 1));
        }
        if (link[0] == link[1]) continue;
        directed.push_back({link[0], link[1]});
        directed.push_back({link[1], link[0]});
    }
    // Sorting groups edges by source node, which the offsets rely on, and puts duplicates side by
    // side for unique: 0-1 given again as 1-0 still leaves one edge each way.
    std::sort(directed.begin(), directed.end());
    directed.erase(std::unique(directed.begin(), directed.end()), directed.end());
    _firstEdge.assign(std::size_t(count) + 1, 0);
    // Counts go one slot up so that the running sum yields starts: links 0-1 and 1-2 give 0, 1, 2,
    // 1, then 0, 1, 3, 4, so node 1 owns edges 1 and 2.
    for (const auto& link : directed) ++_firstEdge[std::size_t(link[0]) + 1];
    for (int i = 0; i < count; ++i) _firstEdge[std::size_t(i) + 1] += _firstEdge[std::size_t(i)];
    _edges.reserve(directed.size());
    for (const auto& link : directed) {
        _edges.push_back(
            {link[1], glm::distance(_nodes[std::size_t(link[0])], _nodes[std::size_t(link[1])])});
    }
}

// The span views _edges, so it must not outlive the graph; `node` is not range-checked.
std::span<const NavEdge> PointGraph::Neighbours(int node, std::vector<NavEdge>&) const {
    const auto first = std::size_t(_firstEdge[std::size_t(node)]);
    const auto last = std::size_t(_firstEdge[std::size_t(node) + 1]);
    return std::span<const NavEdge>(_edges).subspan(first, last - first);
}

NearestNode PointGraph::Nearest(const Vector3& position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < int(_nodes.size()); ++i) {
        const Vector3 d = _nodes[std::size_t(i)] - position;
        const float distance = glm::dot(d, d);
        // Squared distances compare the same without a root; being strict, the lowest index wins a
        // tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (best < 0) return {};
    const Vector3& node = _nodes[std::size_t(best)];
    return {this, best, node, node, std::sqrt(bestDistance)};
}

}  // namespace engine
