#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavGraph.h"

namespace engine::detail {

// A* search over one graph at a time; its working arrays are kept between searches.
class PathSearch {
public:
    // The nodes from `start` to `goal`, both included, into `nodes`. When the goal cannot be reached,
    // the nodes to the reached node the graph estimates nearest to the goal. Returns whether the
    // goal was reached. Ties are broken by node index, so equal inputs give equal paths.
    bool Run(const NavGraph& graph, int start, int goal, std::vector<int>& nodes);
    // The nodes the last search expanded: the measure of its work.
    std::size_t Expanded() const { return _expanded; }

private:
    struct Open {
        float f;
        float g;
        int node;
    };

    std::vector<float> _g;
    std::vector<int> _parent;
    std::vector<std::uint32_t> _seen;    // _stamp: reached in this search
    std::vector<std::uint32_t> _closed;  // _stamp: expanded in this search
    std::uint32_t _stamp = 0;
    std::size_t _expanded = 0;
    std::vector<Open> _open;
    std::vector<NavEdge> _scratch;
};

}  // namespace engine::detail
