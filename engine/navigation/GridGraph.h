#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavGraph.h"

namespace engine {

// A flat grid of square cells on the plane y = origin.y, `width` cells along x and `depth` along z,
// each `nodeSize` wide; cell (x, z) covers [origin.x + x * nodeSize, ...) and its node sits at the
// cell's centre. Walkable cells join their eight neighbours, diagonally only where both cells beside
// the diagonal are walkable (no corner cutting).
//
// Document form:
//
//     {"type": "Grid", "origin": {"x": -20, "y": 0, "z": -15}, "width": 40, "depth": 30, "nodeSize": 1,
//      "rows": ["........", "..##....", ...],
//      "blocked": [{"min": {"x": 2, "z": 3}, "max": {"x": 4, "z": 9}}]}
//
// "rows" (optional) draws the grid as seen from above: `depth` lines of `width` characters, the
// first line the far side (largest z), '.' walkable and '#' blocked. "blocked" (optional) blocks the
// cells whose centres lie in each box (x and z).
class GridGraph : public NavGraph {
public:
    // `walkable` holds width * depth flags, cell (x, z) at x + z * width.
    GridGraph(std::string name, const Vector3& origin, int width, int depth, float nodeSize,
              std::vector<std::uint8_t> walkable);

    const Vector3& Origin() const { return _origin; }
    int Width() const { return _width; }
    int Depth() const { return _depth; }
    float NodeSize() const { return _nodeSize; }
    int NodeAt(int x, int z) const { return x + z * _width; }
    // False outside the grid.
    bool IsWalkableCell(int x, int z) const {
        return x >= 0 && z >= 0 && x < _width && z < _depth && _walkable[std::size_t(NodeAt(x, z))] != 0;
    }

    int NodeCount() const override { return _width * _depth; }
    Vector3 NodePosition(int node) const override;
    bool IsWalkable(int node) const override { return _walkable[std::size_t(node)] != 0; }
    std::span<const NavEdge> Neighbours(int node, std::vector<NavEdge>& scratch) const override;
    float CostEstimate(int from, int to) const override;
    NearestNode Nearest(const Vector3& position) const override;
    bool CanWalkStraight(const Vector3& from, const Vector3& to, float clearance) const override;
    Vector3 ConstrainMove(const Vector3& from, const Vector3& to) const override;

private:
    // The cell holding the point, unclamped.
    int CellX(float x) const;
    int CellZ(float z) const;
    bool IsWalkableAt(const Vector3& point) const { return IsWalkableCell(CellX(point.x), CellZ(point.z)); }
    // Whether every cell the segment passes through (x and z) is walkable.
    bool SegmentWalkable(float x0, float z0, float x1, float z1) const;
    // Whether cells x0..x1 by z0..z1 (inclusive) all lie in the grid and are walkable; constant time.
    bool AllWalkable(int x0, int z0, int x1, int z1) const;

    Vector3 _origin;
    int _width;
    int _depth;
    float _nodeSize;
    float _inverseNodeSize;
    std::vector<std::uint8_t> _walkable;
    // Blocked cells with x < i and z < j at i + j * (width + 1): box counts for AllWalkable.
    std::vector<std::int32_t> _blockedBefore;
};

}  // namespace engine
