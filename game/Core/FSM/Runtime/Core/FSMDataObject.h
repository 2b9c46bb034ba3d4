#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// One node of a state graph: its record, its key and the keys it leads to, in authoring order.
struct FSMNodeLinkData {
    std::shared_ptr<FSMStateData> Data;
    // The node's place in the graph editor; never read at run time.
    engine::Vector2 Position{0, 0};
    std::int32_t Id = 0;
    std::vector<std::int32_t> Connections;
    // A direct successor of the machine's entry point.
    bool IsEntry = false;

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
        v("Position", Position);
        v("Id", Id);
        v("Connections", Connections);
        v("IsEntry", IsEntry);
    }
};

// A state graph asset: the nodes a machine is built from. Node records that name other definitions are
// linked with the asset.
class FSMDataObject : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "FSM.Runtime.Core.FSMDataObject";

    std::vector<FSMNodeLinkData> Nodes;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("Nodes", Nodes);
    }
};

}  // namespace game
