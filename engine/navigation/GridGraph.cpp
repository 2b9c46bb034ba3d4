/*
 * Answers path-search and movement queries on a grid of walkable flags. The constructor checks the
 * dimensions and builds a table of blocked-cell counts, which lets SegmentWalkable accept open
 * ground without walking it. Neighbours and CostEstimate share one cost scale, while Nearest,
 * CanWalkStraight and ConstrainMove turn world positions into cells first. Cells outside the grid
 * count as blocked throughout, so callers of IsWalkableCell need no bounds checks of their own.
 */
#include "engine/navigation/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

// Length of a diagonal step in cells. Edge costs and the estimate both use it, so that the
// estimate does not exceed the real cost beyond rounding.
constexpr float kDiagonal = 1.41421356f;

}  // namespace

GridGraph::GridGraph(std::string name, const Vector3& origin, int width, int depth, float nodeSize,
                     std::vector<std::uint8_t> walkable)
    : NavGraph(std::move(name)),
      _origin(origin),
      _width(width),
      _depth(depth),
      _nodeSize(nodeSize),
      _inverseNodeSize(1.0f / nodeSize),
      _walkable(std::move(walkable)) {
    if (width <= 0 || depth <= 0) throw ArgumentOutOfRangeException("A grid graph needs at least one cell");
    if (!(nodeSize > 0.0f) || !std::isfinite(nodeSize)) {
        throw ArgumentOutOfRangeException("The node size of a grid graph must be above zero");
    }
    // Tests the member, since the parameter has already been moved from.
    if (_walkable.size() != std::size_t(width) * std::size_t(depth)) {
        throw ArgumentException("A grid graph of " + std::to_string(width) + " by " + std::to_string(depth) +
                                " cells needs as many walkable flags");
    }
    // One extra row and column of zeros stand before the first cells, so the sums below need no
    // special case at the edges.
    const std::size_t stride = std::size_t(width) + 1;
    _blockedBefore.assign(stride * (std::size_t(depth) + 1), 0);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(x + 1) + std::size_t(z + 1) * stride;
            // Count to the left plus count below, minus the part counted twice, plus this cell.
            _blockedBefore[at] = _blockedBefore[at - 1] + _blockedBefore[at - stride] -
                                 _blockedBefore[at - stride - 1] + (IsWalkableCell(x, z) ? 0 : 1);
        }
    }
}

bool GridGraph::AllWalkable(int x0, int z0, int x1, int z1) const {
    if (x0 < 0 || z0 < 0 || x1 >= _width || z1 >= _depth || x0 > x1 || z0 > z1) return false;
    const std::size_t stride = std::size_t(_width) + 1;
    auto before = [&](int x, int z) { return _blockedBefore[std::size_t(x) + std::size_t(z) * stride]; };
    // Takes the box count from four table corners. With only cell (1, 0) of a 2 by 2 grid blocked,
    // cells 0..1 of row 0 give 1 - 0 - 0 + 0 = 1, so the box is refused.
    return before(x1 + 1, z1 + 1) - before(x0, z1 + 1) - before(x1 + 1, z0) + before(x0, z0) == 0;
}

int GridGraph::CellX(float x) const {
    // Clamps while still a float, so that a huge coordinate cannot overflow the int. The results
    // -1 and `_width` both mean outside: with origin -20 and size 1, x = -30 gives -1.
    return int(std::clamp(std::floor((x - _origin.x) * _inverseNodeSize), -1.0f, float(_width)));
}

int GridGraph::CellZ(float z) const {
    return int(std::clamp(std::floor((z - _origin.z) * _inverseNodeSize), -1.0f, float(_depth)));
}

Vector3 GridGraph::NodePosition(int node) const {
    // Undoes NodeAt: with a width of 40, node 85 is cell (5, 2).
    const int x = node % _width;
    const int z = node / _width;
    return {_origin.x + (float(x) + 0.5f) * _nodeSize, _origin.y, _origin.z + (float(z) + 0.5f) * _nodeSize};
}

// The returned span points into `scratch`, so it holds only until that vector is next changed or
// destroyed.
std::span<const NavEdge> GridGraph::Neighbours(int node, std::vector<NavEdge>& scratch) const {
    scratch.clear();
    const int x = node % _width;
    const int z = node / _width;
    // Ordered by quarter turns, so sides i and i + 1 enclose a diagonal: (1, 0) and (0, 1) give
    // (1, 1), and the last side wraps round to the first.
    static constexpr int kSides[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    bool open[4];
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kSides[i][0], nz = z + kSides[i][1];
        open[i] = IsWalkableCell(nx, nz);
        if (open[i]) scratch.push_back({NodeAt(nx, nz), _nodeSize});
    }
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (!open[i] || !open[j]) continue;
        const int nx = x + kSides[i][0] + kSides[j][0], nz = z + kSides[i][1] + kSides[j][1];
        if (IsWalkableCell(nx, nz)) scratch.push_back({NodeAt(nx, nz), _nodeSize * kDiagonal});
    }
    return scratch;
}

// Cost on an entirely open grid: diagonal steps for the shorter axis, straight ones for the rest.
// For 5 by 2 cells of size 1 that is 3 + 2 * 1.414, about 5.83.
float GridGraph::CostEstimate(int from, int to) const {
    const int dx = std::abs(from % _width - to % _width);
    const int dz = std::abs(from / _width - to / _width);
    const int low = std::min(dx, dz);
    const int high = std::max(dx, dz);
    return (float(high - low) + kDiagonal * float(low)) * _nodeSize;
}

NearestNode GridGraph::Nearest(const Vector3& position) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) return {};
    // A point outside the grid starts its search from the closest border cell.
    const int cx = std::clamp(CellX(position.x), 0, _width - 1);
    const int cz = std::clamp(CellZ(position.z), 0, _depth - 1);
    // Horizontal squared distance from the point to cell (x, z), and the cell's nearest point.
    auto cellDistance = [&](int x, int z, Vector3& nearest) {
        const float x0 = _origin.x + float(x) * _nodeSize, z0 = _origin.z + float(z) * _nodeSize;
        nearest = {std::clamp(position.x, x0, x0 + _nodeSize), _origin.y,
                   std::clamp(position.z, z0, z0 + _nodeSize)};
        const float dx = nearest.x - position.x, dz = nearest.z - position.z;
        return dx * dx + dz * dz;
    };
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    Vector3 bestPoint(0.0f);
    auto consider = [&](int x, int z) {
        if (!IsWalkableCell(x, z)) return;
        Vector3 nearest(0.0f);
        const float d = cellDistance(x, z, nearest);
        if (d < bestDistance) {
            bestDistance = d;
            best = NodeAt(x, z);
            bestPoint = nearest;
        }
    };
    consider(cx, cz);
    // Rings around the clamped cell: every cell of ring r is at least (r - 1) cells away from the point.
    const int rings = std::max(_width, _depth);
    for (int r = 1; r <= rings; ++r) {
        const float bound = float(r - 1) * _nodeSize;
        // Stops once no cell of this ring can be nearer. At r = 3 and size 1 the bound is 2, so a
        // best squared distance below 4 ends the search.
        if (best >= 0 && bound * bound > bestDistance) break;
        for (int x = cx - r; x <= cx + r; ++x) {
            consider(x, cz - r);
            consider(x, cz + r);
        }
        // Leaves out the corners, which the rows above have already covered.
        for (int z = cz - r + 1; z <= cz + r - 1; ++z) {
            consider(cx - r, z);
            consider(cx + r, z);
        }
    }
    if (best < 0) return {};
    return {this, best, bestPoint, NodePosition(best), std::sqrt(bestDistance)};
}

// Works in cell units and steps from cell to cell in the order the segment crosses the grid lines.
bool GridGraph::SegmentWalkable(float x0, float z0, float x1, float z1) const {
    const float fx0 = (x0 - _origin.x) / _nodeSize, fz0 = (z0 - _origin.z) / _nodeSize;
    const float fx1 = (x1 - _origin.x) / _nodeSize, fz1 = (z1 - _origin.z) / _nodeSize;
    int x = int(std::floor(fx0)), z = int(std::floor(fz0));
    const int endX = int(std::floor(fx1)), endZ = int(std::floor(fz1));
    if (!IsWalkableCell(x, z) || !IsWalkableCell(endX, endZ)) return false;
    // Open ground answers at once: the walk below stays within the box of its end cells, but for
    // rounding at its last crossing, which may take it one cell past on a segment this short.
    if (std::abs(endX - x) + std::abs(endZ - z) < 1024 &&
        AllWalkable(std::min(x, endX) - 1, std::min(z, endZ) - 1, std::max(x, endX) + 1,
                    std::max(z, endZ) + 1)) {
        return true;
    }
    const float dx = fx1 - fx0, dz = fz1 - fz0;
    const int stepX = dx > 0.0f ? 1 : -1, stepZ = dz > 0.0f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions of the segment at which the next x and z lines are crossed; the deltas are the
    // fractions between lines. From 0.5 to 2.5, x is crossed at 0.25 and then 0.5 later. An axis
    // without movement gets infinity and is not stepped.
    float nextX = dx != 0.0f ? (float(dx > 0.0f ? x + 1 : x) - fx0) / dx : inf;
    float nextZ = dz != 0.0f ? (float(dz > 0.0f ? z + 1 : z) - fz0) / dz : inf;
    const float deltaX = dx != 0.0f ? 1.0f / std::fabs(dx) : inf;
    const float deltaZ = dz != 0.0f ? 1.0f / std::fabs(dz) : inf;
    // The count of line crossings bounds the loop, so rounding that misses the end cell cannot
    // keep it running.
    for (int steps = std::abs(endX - x) + std::abs(endZ - z); steps > 0 && (x != endX || z != endZ);
         --steps) {
        if (std::fabs(nextX - nextZ) < 1e-6f) {
            // Through a corner: both cells beside it must be open.
            if (!IsWalkableCell(x + stepX, z) || !IsWalkableCell(x, z + stepZ)) return false;
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            // A corner crosses two lines at once, so it uses up two steps.
            --steps;
        } else if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!IsWalkableCell(x, z)) return false;
    }
    return true;
}

bool GridGraph::CanWalkStraight(const Vector3& from, const Vector3& to, float clearance) const {
    if (!SegmentWalkable(from.x, from.z, to.x, to.z)) return false;
    // Paths run through cell centres, so at most half a cell of clearance can be asked for.
    const float side = std::min(clearance, 0.49f * _nodeSize);
    // Zero, negative or NaN clearance leaves only the centre line to test.
    if (!(side > 0.0f)) return true;
    const Vector2 along(to.x - from.x, to.z - from.z);
    const float length = glm::length(along);
    if (length < 1e-6f) return true;
    // The direction turned by a quarter and scaled to `side`; the two parallel segments stand for
    // the edges of the moving body.
    const Vector2 offset = Vector2(-along.y, along.x) / length * side;
    return SegmentWalkable(from.x + offset.x, from.z + offset.y, to.x + offset.x, to.z + offset.y) &&
           SegmentWalkable(from.x - offset.x, from.z - offset.y, to.x - offset.x, to.z - offset.y);
}

Vector3 GridGraph::ConstrainMove(const Vector3& from, const Vector3& to) const {
    // A move that starts on blocked ground is let through, so that a body there can get out.
    if (!IsWalkableAt(from) || IsWalkableAt(to)) return to;
    // Slides along the obstacle by dropping one axis, x kept first, then z. If neither fits, the
    // body stays in place horizontally but still takes the height of `to`.
    const Vector3 alongX(to.x, to.y, from.z);
    if (IsWalkableAt(alongX)) return alongX;
    const Vector3 alongZ(from.x, to.y, to.z);
    if (IsWalkableAt(alongZ)) return alongZ;
    return {from.x, to.y, from.z};
}

}  // namespace engine
