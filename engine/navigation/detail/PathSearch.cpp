/*
 * Runs A* with a heap that may hold several entries for one node, dropping outdated ones as they
 * are popped. Per-node arrays survive between runs, and an entry counts only if its mark equals
 * the current stamp, so starting a search needs no clearing. One object therefore serves one
 * search at a time.
 */
#include "engine/navigation/detail/PathSearch.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Orders the open list as a min-heap: lowest f first, then the deeper node, then the lower index.
struct OpenAfter {
    // The standard heap functions keep the greatest element in front, so true here means `a` is
    // expanded after `b`.
    template <class O>
    bool operator()(const O& a, const O& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.g != b.g) return a.g < b.g;
        return a.node > b.node;
    }
};

}  // namespace

bool PathSearch::Run(const NavGraph& graph, int start, int goal, std::vector<int>& nodes) {
    nodes.clear();
    _expanded = 0;
    const std::size_t count = std::size_t(graph.NodeCount());
    if (_g.size() < count) {
        _g.resize(count);
        _parent.resize(count);
        _seen.resize(count, 0);
        _closed.resize(count, 0);
    }
    // When the counter wraps to 0, old marks could match new stamps, so they are wiped; 0 stays
    // reserved for "never marked".
    if (++_stamp == 0) {
        std::fill(_seen.begin(), _seen.end(), 0u);
        std::fill(_closed.begin(), _closed.end(), 0u);
        _stamp = 1;
    }
    _open.clear();
    _g[std::size_t(start)] = 0.0f;
    _parent[std::size_t(start)] = -1;
    _seen[std::size_t(start)] = _stamp;
    _open.push_back({graph.CostEstimate(start, goal), 0.0f, start});

    int nearest = start;
    float nearestEstimate = graph.CostEstimate(start, goal);
    bool reached = false;
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), OpenAfter{});
        const Open current = _open.back();
        _open.pop_back();
        const auto at = std::size_t(current.node);
        if (_closed[at] == _stamp || current.g > _g[at]) continue;  // a stale entry
        _closed[at] = _stamp;
        ++_expanded;
        if (current.node == goal) {
            reached = true;
            nearest = goal;
            break;
        }
        // Gives back the estimate stored in f, up to rounding, without asking the graph again.
        const float estimate = current.f - current.g;
        if (estimate < nearestEstimate) {
            nearestEstimate = estimate;
            nearest = current.node;
        }
        for (const NavEdge& edge : graph.Neighbours(current.node, _scratch)) {
            const auto next = std::size_t(edge.node);
            // Expanded nodes are never reopened, so the path is sure to be cheapest only if the
            // estimate never drops by more than an edge's cost.
            if (_closed[next] == _stamp) continue;
            const float g = current.g + edge.cost;
            // A node reached at 7 and then at 5 is pushed again; the entry with 7 is skipped later
            // because 7 > _g.
            if (_seen[next] == _stamp && g >= _g[next]) continue;
            _seen[next] = _stamp;
            _g[next] = g;
            _parent[next] = current.node;
            _open.push_back({g + graph.CostEstimate(edge.node, goal), g, edge.node});
            std::push_heap(_open.begin(), _open.end(), OpenAfter{});
        }
    }
    // Parents lead back to the start, whose parent -1 ends the walk, hence the reversal.
    for (int node = nearest; node >= 0; node = _parent[std::size_t(node)]) nodes.push_back(node);
    std::reverse(nodes.begin(), nodes.end());
    return reached;
}

}  // namespace engine::detail
