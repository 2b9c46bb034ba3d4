#pragma once

#include <memory>
#include <vector>

#include "game/Core/FSM/Runtime/Abstractions/FSMState.h"

namespace game {

// The synthetic start of a machine, leading to the graph's entry nodes. It owns every node of its graph,
// so the graph lives as long as its machine.
class FSMEntryPointState final : public FSMState {
public:
    void Own(std::unique_ptr<FSMEntity> entity) { _nodes.push_back(std::move(entity)); }
    void AddEntry(FSMEntity* entity) { next.push_back(entity); }
    using OwnedNodes = std::vector<std::unique_ptr<FSMEntity>,
                                   engine::detail::FramePoolAllocator<std::unique_ptr<FSMEntity>>>;
    const OwnedNodes& Nodes() const { return _nodes; }

private:
    OwnedNodes _nodes;
};

}  // namespace game
