/*
 * Builds a navigation graph from JSON text. NavGraph::Parse reads the root object once for its
 * type and again into the matching document struct, which MakeGrid or MakePoints then checks and
 * converts. The checks here report through FailDocument, which puts the document's name before the
 * message, and they run before the graph is constructed.
 */
#include "engine/navigation/NavGraph.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PointGraph.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

struct GraphKind {
    std::string type;
    template <class V>
    void Visit(V& v) {
        v("type", type);
    }
};

// MakeGrid compares x and z only, so the heights of the two corners have no effect.
struct BlockedArea {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }
};

// Without `rows` the grid starts out fully walkable; `blocked` is applied on top in either case.
struct GridDocument {
    Vector3 origin{0.0f};
    std::int32_t width = 0;
    std::int32_t depth = 0;
    float nodeSize = 1.0f;
    std::vector<std::string> rows;
    std::vector<BlockedArea> blocked;
    template <class V>
    void Visit(V& v) {
        v("origin", origin);
        v("width", width);
        v("depth", depth);
        v("nodeSize", nodeSize);
        v("rows", rows);
        v("blocked", blocked);
    }
};

// Explicit `links` and those found through `linkDistance` add up; a distance of zero or less adds
// none.
struct PointsDocument {
    std::vector<Vector3> nodes;
    std::vector<std::array<std::int32_t, 2>> links;
    float linkDistance = 0.0f;
    template <class V>
    void Visit(V& v) {
        v("nodes", nodes);
        v("links", links);
        v("linkDistance", linkDistance);
    }
};

// Marked as not returning, so code after a failed check can rely on the condition, and Parse may
// end with this call.
[[noreturn]] void FailDocument(std::string_view documentName, const std::string& message) {
    throw FormatException(std::string(documentName) + ": " + message);
}

std::unique_ptr<NavGraph> MakeGrid(const GridDocument& grid, std::string name,
                                   std::string_view documentName) {
    constexpr std::int64_t kMaxCells = 1 << 24;
    // The product is taken in 64 bits: 70000 by 70000 would overflow 32 bits before it could be
    // compared with the limit.
    if (grid.width <= 0 || grid.depth <= 0 || std::int64_t(grid.width) * grid.depth > kMaxCells) {
        FailDocument(documentName,
                     "a grid needs a width and depth above zero (and at most 16777216 cells), not " +
                         std::to_string(grid.width) + " by " + std::to_string(grid.depth));
    }
    // Written as a negated comparison so that NaN fails too; the second test catches infinity.
    if (!(grid.nodeSize > 0.0f) || !std::isfinite(grid.nodeSize))
        FailDocument(documentName, "the node size must be above zero");
    std::vector<std::uint8_t> walkable(std::size_t(grid.width) * std::size_t(grid.depth), 1);
    if (!grid.rows.empty()) {
        if (int(grid.rows.size()) != grid.depth) {
            FailDocument(documentName, "\"rows\" has " + std::to_string(grid.rows.size()) +
                                           " lines for a depth of " + std::to_string(grid.depth));
        }
        for (int line = 0; line < grid.depth; ++line) {
            const std::string& row = grid.rows[std::size_t(line)];
            if (int(row.size()) != grid.width) {
                FailDocument(documentName, "line " + std::to_string(line) + " of \"rows\" has " +
                                               std::to_string(row.size()) + " cells for a width of " +
                                               std::to_string(grid.width));
            }
            const int z = grid.depth - 1 - line;
            for (int x = 0; x < grid.width; ++x) {
                const char cell = row[std::size_t(x)];
                if (cell != '.' && cell != '#') {
                    FailDocument(documentName, "line " + std::to_string(line) + " of \"rows\" has '" +
                                                   std::string(1, cell) +
                                                   "'; cells are '.' (walkable) or '#' (blocked)");
                }
                walkable[std::size_t(x + z * grid.width)] = cell == '.';
            }
        }
    }
    // Runs after the rows and only ever clears flags, so a box can block a drawn cell but not
    // reopen one. A box whose min exceeds its max on x or z blocks nothing.
    for (const BlockedArea& area : grid.blocked) {
        for (int z = 0; z < grid.depth; ++z) {
            const float cz = grid.origin.z + (float(z) + 0.5f) * grid.nodeSize;
            if (cz < area.min.z || cz > area.max.z) continue;
            for (int x = 0; x < grid.width; ++x) {
                const float cx = grid.origin.x + (float(x) + 0.5f) * grid.nodeSize;
                // The cell's centre decides, edges included. With origin -20 and size 1, a box
                // from x = 2 to 4 takes cells 22 and 23 (centres 2.5 and 3.5), but not 21 or 24.
                if (cx >= area.min.x && cx <= area.max.x) walkable[std::size_t(x + z * grid.width)] = 0;
            }
        }
    }
    return std::make_unique<GridGraph>(std::move(name), grid.origin, grid.width, grid.depth, grid.nodeSize,
                                       std::move(walkable));
}

std::unique_ptr<NavGraph> MakePoints(const PointsDocument& points, std::string name,
                                     std::string_view documentName) {
    const int count = int(points.nodes.size());
    std::vector<std::array<int, 2>> links;
    for (const auto& link : points.links) {
        // Both ends are checked here so that the graph is only given indices of existing nodes;
        // with no nodes at all, any link fails.
        if (link[0] < 0 || link[0] >= count || link[1] < 0 || link[1] >= count) {
            FailDocument(documentName, "the link [" + std::to_string(link[0]) + ", " +
                                           std::to_string(link[1]) + "] names a node outside 0 to " +
                                           std::to_string(count - 1));
        }
        links.push_back({link[0], link[1]});
    }
    if (points.linkDistance > 0.0f) {
        // Compares squared distances to avoid a root per pair. For a link distance of 2 the limit
        // is 4: nodes 1.5 apart (2.25) are linked, nodes exactly 2 apart are not.
        const float limit = points.linkDistance * points.linkDistance;
        for (int i = 0; i < count; ++i) {
            // Starts after i, so a pair is visited once and no node is linked to itself. The work
            // grows with the square of the node count.
            for (int j = i + 1; j < count; ++j) {
                const Vector3 d = points.nodes[std::size_t(i)] - points.nodes[std::size_t(j)];
                if (glm::dot(d, d) < limit) links.push_back({i, j});
            }
        }
    }
    return std::make_unique<PointGraph>(std::move(name), points.nodes, links);
}

}  // namespace

// Straight-line distance, the default for graphs that do not override it; GridGraph replaces it
// with a count of grid steps.
float NavGraph::CostEstimate(int from, int to) const {
    return glm::distance(NodePosition(from), NodePosition(to));
}

std::unique_ptr<NavGraph> NavGraph::Parse(std::string_view json, std::string name,
                                          std::string_view documentName) {
    JsonReadOptions options;
    options.documentName = documentName;
    const JsonDocument document = JsonDocument::Parse(json, documentName);
    GraphKind kind;
    // Only the type is needed at this point, as it decides which struct the same root is read into
    // next.
    ReadJson(document.Root(), kind, options);
    if (kind.type == "Grid") {
        GridDocument grid;
        ReadJson(document.Root(), grid, options);
        return MakeGrid(grid, std::move(name), documentName);
    }
    if (kind.type == "Points") {
        PointsDocument points;
        ReadJson(document.Root(), points, options);
        return MakePoints(points, std::move(name), documentName);
    }
    // Reached for an empty or unknown type; the comparison is exact, so "grid" in lower case also
    // ends here.
    FailDocument(documentName, "the graph type is \"" + kind.type + "\"; it must be \"Grid\" or \"Points\"");
}

}  // namespace engine
