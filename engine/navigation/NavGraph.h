#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class NavGraph;

// A step from one node to a neighbour and its cost (world units walked).
struct NavEdge {
    int node = -1;
    float cost = 0.0f;
};

// The answer to "where is the graph nearest to this point".
struct NearestNode {
    const NavGraph* graph = nullptr;  // none: there is no graph (or no walkable node in it)
    int node = -1;
    Vector3 position{0.0f};      // the point of the graph's walkable ground nearest to the query
    Vector3 nodePosition{0.0f};  // the position of that node itself
    float distance = 0.0f;       // from the query to `position`

    bool IsValid() const { return graph != nullptr; }
};

// A navigation graph: walkable nodes at positions, joined by edges with costs. Immutable once built
// (shared by every scene and agent that uses it). Grid and point graphs derive from it.
class NavGraph {
public:
    explicit NavGraph(std::string name) : _name(std::move(name)) {}
    virtual ~NavGraph() = default;
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    // Reads a graph document ("type": "Grid" or "Points"; GridGraph.h and PointGraph.h give the
    // forms). Throws FormatException (or JsonException) naming `documentName` for a broken one.
    static std::unique_ptr<NavGraph> Parse(std::string_view json, std::string name,
                                           std::string_view documentName);

    const std::string& Name() const { return _name; }

    virtual int NodeCount() const = 0;
    virtual Vector3 NodePosition(int node) const = 0;
    virtual bool IsWalkable(int node) const = 0;
    // The walkable neighbours of `node`; the span may point into `scratch`.
    virtual std::span<const NavEdge> Neighbours(int node, std::vector<NavEdge>& scratch) const = 0;
    // A lower bound of the cost of any path between two nodes.
    virtual float CostEstimate(int from, int to) const;
    // The walkable node nearest to `position`; invalid when the graph has no walkable node.
    virtual NearestNode Nearest(const Vector3& position) const = 0;
    // Whether a body of radius `clearance` can walk straight from `from` to `to`: paths are
    // shortened across open ground with it. A graph without open ground says false.
    virtual bool CanWalkStraight(const Vector3& from, const Vector3& to, float clearance) const = 0;
    // Where a small move from `from` toward `to` ends on walkable ground: moves that would leave it
    // slide along its edge or stop. A body off the walkable ground moves freely.
    virtual Vector3 ConstrainMove(const Vector3& /*from*/, const Vector3& to) const { return to; }

private:
    std::string _name;
};

}  // namespace engine
