#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/navigation/NavGraph.h"

namespace engine {

// Nodes at given points joined by links walked in both directions; agents walk from node to node
// along the links.
//
// Document form:
//
//     {"type": "Points", "nodes": [{"x": 0, "y": 0, "z": 0}, {"x": 5, "y": 0, "z": 0}],
//      "links": [[0, 1]], "linkDistance": 0}
//
// "links" (optional) pairs node indices; "linkDistance" (optional) also links every two nodes
// closer than it.
class PointGraph : public NavGraph {
public:
    PointGraph(std::string name, std::vector<Vector3> nodes, const std::vector<std::array<int, 2>>& links);

    int NodeCount() const override { return int(_nodes.size()); }
    Vector3 NodePosition(int node) const override { return _nodes[std::size_t(node)]; }
    bool IsWalkable(int) const override { return true; }
    std::span<const NavEdge> Neighbours(int node, std::vector<NavEdge>& scratch) const override;
    NearestNode Nearest(const Vector3& position) const override;
    bool CanWalkStraight(const Vector3&, const Vector3&, float) const override { return false; }

private:
    std::vector<Vector3> _nodes;
    std::vector<int> _firstEdge;  // node i's edges are _edges[_firstEdge[i], _firstEdge[i + 1])
    std::vector<NavEdge> _edges;
};

}  // namespace engine
