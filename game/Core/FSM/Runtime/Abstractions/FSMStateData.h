#pragma once

#include <string_view>

namespace game {

// The configuration record of one node of a state graph; its run-time type decides which node is built.
// Read-only once loaded.
class FSMStateData {
public:
    static constexpr std::string_view TypeName = "FSM.Runtime.Abstractions.FSMStateData";

    virtual ~FSMStateData() = default;

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
